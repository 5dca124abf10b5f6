#pragma once
// Every "open" of a promoted game goes to its store page, through the OS service.
#include <string>

namespace store_page {

std::string Address(const std::string& packageId);
void Open(const std::string& packageId);

}  // namespace store_page
