#pragma once
// Sizes the object to what its layout group needs, so a scroll view's content grows with the
// rows it holds.
#include "platform/engine/Component.h"

namespace sf {

enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    void Fit();

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
