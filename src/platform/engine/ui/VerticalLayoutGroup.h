#pragma once
// Stacks children top to bottom.
#include "platform/engine/ui/LinearLayoutGroup.h"

namespace sf {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace sf
