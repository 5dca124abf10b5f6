/*
 * Sets the width, height or both of a RectTransform to the preferred size reported by another
 * component on the same object. Each fitter is registered with LayoutGroup from construction to
 * destruction.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/Fields.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFields.h"

namespace sf {

ContentSizeFitter::ContentSizeFitter() { LayoutGroup::Track(this); }
ContentSizeFitter::~ContentSizeFitter() { LayoutGroup::Untrack(this); }

void ContentSizeFitter::Fit() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 preferred;
    // A layout group wins over a text on the same object; with neither, the size is left alone.
    if (LayoutGroup* group = GetComponent<LayoutGroup>()) preferred = group->PreferredSize();
    else if (Text* text = GetComponent<Text>()) preferred = {text->preferredWidth(), text->preferredHeight()};
    else return;
    // Axis 0 is the width and 1 the height; both were measured before either is changed.
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, preferred.y);
}

void ContentSizeFitter::Load(const Fields& f) {
    const std::vector<std::pair<std::string_view, FitMode>> modes = {{"Unconstrained", FitMode::Unconstrained},
                                                                     {"PreferredSize", FitMode::PreferredSize}};
    GetEnum(f, "horizontalFit", modes, horizontalFit);
    GetEnum(f, "verticalFit", modes, verticalFit);
}

}  // namespace sf
