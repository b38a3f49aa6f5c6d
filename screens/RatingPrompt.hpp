// The one-time rating prompt on the title screen (MessageBox2) and its YES and NO buttons.
#pragma once

#include "assets/AssetNames.hpp"
#include "engine/Entity.hpp"
#include "screens/Kinds.hpp"
#include "screens/Links.hpp"
#include "screens/MenuButton.hpp"

namespace screens {

inline constexpr const char* kRatingHeading = "RATE SURGE KENO";
inline constexpr const char* kRatingQuestion =
    "We would greatly appreciate it if#you could Rate and/or Review#Surge Keno on the App "
    "Store.#Either way you will not be prompted#anymore for a Rating.##Would you like to Rate "
    "this game?";

class RatingPrompt final : public engine::Entity {
public:
    RatingPrompt();

    // Takes the title's buttons away so that only the prompt can be answered.
    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    // To its place on the new canvas, its YES and NO with it.
    void onReorient() override;
};

// Opens the game's page in the running platform's app store, then restarts the title.
class YesButton final : public MenuButton {
public:
    explicit YesButton(Links links)
        : MenuButton(engine::Kind(kind::kYesButton), assets::sprite::sDialogButton),
          links_(std::move(links)) {}

    void onDraw(platform::Canvas& canvas) override;

protected:
    void accept() override;

private:
    Links links_;
};

// Restarts the title.
class NoButton final : public MenuButton {
public:
    NoButton() : MenuButton(engine::Kind(kind::kNoButton), assets::sprite::sDialogButton) {}

    void onDraw(platform::Canvas& canvas) override;

protected:
    void accept() override;
};

} // namespace screens
