#pragma once
// The interface languages, by their fixed numbers. Texts built in code pick their wording by it
// and fall back to English.

enum class GameLanguage { English = 1, ChineseSimplified = 2, ChineseTraditional = 3, Japanese = 4, Portuguese = 5 };
