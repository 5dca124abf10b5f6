#pragma once
// Stacks children left to right.
#include "platform/engine/ui/LinearLayoutGroup.h"

namespace sf {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace sf
