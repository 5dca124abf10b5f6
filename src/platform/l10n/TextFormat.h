#pragma once
// Fills "{0}", "{1}" ... in a translated text with values built in code ("You got {0} coins!").
// A placeholder without a value stays as written, so a missing value shows instead of vanishing.
#include <initializer_list>
#include <string>
#include <string_view>

namespace sf::l10n {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace sf::l10n
