/*
 * Fills the shared component registry with the interface types, pairing each class with the string
 * it is looked up by. It has to run before anything asks the registry for one of these names.
 */
#include "platform/engine/ui/UiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace sf {

void RegisterUiComponents() {
    // Bound by reference, so the entries land in the shared registry and not in a local copy.
    auto& r = ComponentRegistry::Instance();
    // The string is the key that templates and scene files use, while the class comes from the
    // template argument. Renaming a class therefore leaves existing data readable as long as its
    // string stays. A new component needs its own include and line here; Graphic and Selectable,
    // the bases of Text and Toggle, have no entry.
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Image>("Image");
    r.Register<RawImage>("RawImage");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<Slider>("Slider");
    r.Register<InputField>("InputField");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<EventTrigger>("EventTrigger");
}

}  // namespace sf
