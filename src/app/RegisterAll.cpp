#include "app/RegisterAll.h"

namespace sfapp {

void RegisterAllComponents() {}

}  // namespace sfapp
