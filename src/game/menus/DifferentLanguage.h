#pragma once
// A label with one text per interface language, set in the scene: Simplified Chinese,
// Traditional Chinese, Japanese, and English for English, Portuguese and anything else.
#include <string>

#include "game/foundation/GameLanguage.h"
#include "platform/engine/Component.h"

class DifferentLanguage : public sf::Component {
public:
    std::string chinese;
    std::string chinese_tra;
    std::string japanese;
    std::string english;

    const std::string& TextFor(GameLanguage language) const;

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
};
