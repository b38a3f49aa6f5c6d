#!/usr/bin/python3
"""Writes the generated sprite SVGs into assets/sprites (run it after changing the art scripts;
the SVGs it writes are committed, so the build needs neither Python nor fontTools).

    /usr/bin/python3 tools/art/make_art.py            (needs python3-fonttools, fonts-bebas-neue
                                                        and fonts-aenigma)
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import autoplay  # noqa: E402
import balls  # noqa: E402
import board  # noqa: E402
import controls  # noqa: E402
import dialog  # noqa: E402
import haunts  # noqa: E402
import icon  # noqa: E402
import markers  # noqa: E402
import menu_backgrounds  # noqa: E402
import menu_buttons  # noqa: E402
import menu_dialogs  # noqa: E402
import panels  # noqa: E402
import room_backgrounds  # noqa: E402
import sound_buttons  # noqa: E402
import surge  # noqa: E402
import title_backgrounds  # noqa: E402
import title_logos  # noqa: E402
import upright_backgrounds  # noqa: E402

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

ART = {
    "bgGameStartClassic": title_backgrounds.classic,
    "bgGameStartHorror": title_backgrounds.horror,
    "sTitleLogo": title_logos.classic,
    "sTitleLogoHorror": title_logos.horror,
    "sMessageBox": dialog.message_box,
    "sMessageBoxHorror": dialog.message_box_horror,
    "sOkButton": dialog.ok_button,
    "sIcon": icon.icon,
    # The game screen, ClassicRoom.
    "bgClassicRoomClassic": room_backgrounds.classic,
    "bgClassicRoomHorror": room_backgrounds.horror,
    "sSpot": board.spot,
    "sSpotHorror": board.spot_horror,
    "sWheel": board.wheel,
    "sFalseTop": board.false_top,
    "sErase": controls.erase,
    "sQuickPick": controls.quick_pick,
    "sBetOne": controls.bet_one,
    "sBetMax": controls.bet_max,
    "sStartRoll": controls.start_roll,
    "sSpeedPick": controls.speed_pick,
    "sHomeButton": controls.home_button,
    "sOpenButtonLong": controls.credit_meter,
    "sEraseHorror": controls.erase_horror,
    "sQuickPickHorror": controls.quick_pick_horror,
    "sBetOneHorror": controls.bet_one_horror,
    "sBetMaxHorror": controls.bet_max_horror,
    "sStartRollHorror": controls.start_roll_horror,
    "sSpeedPickHorror": controls.speed_pick_horror,
    "sHomeButtonHorror": controls.home_button_horror,
    "sOpenButtonLongHorror": controls.credit_meter_horror,
    "sPayoutBox": panels.payout_box,
    "sPayoutBoxHorror": panels.payout_box_horror,
    "sBallDropper": panels.ball_dropper,
    "sBallDropperHorror": panels.ball_dropper_horror,
    "sMoon": haunts.moon,
    "sGhostHouse": haunts.ghost_house,
    # The draw's presentation: the balls, the end-of-game markers and the Surge.
    "sBall": balls.ball,
    "sBigBall": balls.big_ball,
    "sCrown": markers.crown,
    "sAlien": markers.alien,
    "sWhiteStrike": surge.white_strike,
    "sBonusFlash": surge.bonus_flash,
    "sBonusText": surge.bonus_text,
    # The title screen's buttons.
    "sPlay": menu_buttons.play,
    "sDe1": menu_buttons.de1,
    "sDe5": menu_buttons.de5,
    "sDe10": menu_buttons.de10,
    "sDe25": menu_buttons.de25,
    "sDe50": menu_buttons.de50,
    "sClassic": menu_buttons.classic_switch,
    "sHorror": menu_buttons.horror_switch,
    "sMusic": menu_buttons.music,
    "sInfo": menu_buttons.info,
    "sWebsite": menu_buttons.website,
    # The rating prompt and the welcome box.
    "sRatingBox": menu_dialogs.rating_box,
    "sDialogButton": menu_dialogs.dialog_button,
    "sWelcomeBox": menu_dialogs.welcome_box,
    "sRatingBoxHorror": menu_dialogs.rating_box_horror,
    "sWelcomeBoxHorror": menu_dialogs.welcome_box_horror,
    # The statistics and help screens.
    "bgStatsRoomClassic": menu_backgrounds.stats_classic,
    "bgStatsRoomHorror": menu_backgrounds.stats_horror,
    "bgHelpRoomClassic": menu_backgrounds.help_classic,
    "bgHelpRoomHorror": menu_backgrounds.help_horror,
    "sReturn": menu_buttons.return_button,
    "sGo": menu_buttons.go,
    # The title's sound buttons beside the music switch.
    "sEffects": sound_buttons.effects,
    "sVolume": sound_buttons.volume,
    # Autoplay, the instant result and the odds on the game screen.
    "sAutoControl": autoplay.auto_control,
    "sAutoControlHorror": autoplay.auto_control_horror,
    "sAutoChip": autoplay.auto_chip,
    "sAutoPanel": autoplay.auto_panel,
    "sAutoPanelHorror": autoplay.auto_panel_horror,
    "sOddsPanel": autoplay.odds_panel,
    "sOddsPanelHorror": autoplay.odds_panel_horror,
    "sTubeArea": autoplay.tube_area,
    # The upright canvas: the rail's stack top and press area, and every screen's background.
    "sFalseTopUpright": board.false_top_upright,
    "sTubeAreaUpright": autoplay.tube_area_upright,
    "bgClassicRoomClassicUpright": upright_backgrounds.game_classic,
    "bgClassicRoomHorrorUpright": upright_backgrounds.game_horror,
    "bgGameStartClassicUpright": upright_backgrounds.title_classic,
    "bgGameStartHorrorUpright": upright_backgrounds.title_horror,
    "bgStatsRoomClassicUpright": upright_backgrounds.stats_classic,
    "bgStatsRoomHorrorUpright": upright_backgrounds.stats_horror,
    "bgHelpRoomClassicUpright": upright_backgrounds.help_classic,
    "bgHelpRoomHorrorUpright": upright_backgrounds.help_horror,
}

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    for name, make in ART.items():
        make().save(os.path.join(out, f"{name}.svg"))
        print(f"wrote {name}.svg")
