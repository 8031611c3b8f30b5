#pragma once
// One cell of the 3D battle board and what it shows: CCardBattle_Grid holds the cell's
// side, position id, the hero standing on it and a 2D overlay that follows it;
// CCardBattle_GridHighline is the flat mark drawn on the cell (a blinking ring, a
// breathing or still sprite); CCardBattle_GridRoot2D is the overlay on canvas layer 4;
// CCardBattle_GridStar a coloured sprite a cell can show.

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "voxel_kit/C23DAttachMgr.h"

namespace platform {
class SpriteRenderer;
}
class CSequenceMgrEx;
class CCardBattleA;
class CCardBattle2D;
class CCardBattle3D;
class CCardBattle_Hero;
class CCardBattle_Grid;

class CCardBattle_GridHighline : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardBattle_GridHighline";

    bool bBlink = false;   // the expanding ring instead of the flat sprite
    bool bBreath = false;  // the flat sprite scales down and back
    glm::vec4 sprColor{1.0f};
    platform::Handle<CSequenceMgrEx> seqMgr;
    float oneRoundSec = 1.0f;  // one ring round, before the animation clock
    platform::Handle<platform::SpriteRenderer> spr;
    platform::Handle<platform::SpriteRenderer> blink;

    // Stores the colour and tints the flat sprite.
    void SetColor(const glm::vec4& color);
    void PreSetColor(const glm::vec4& color) { sprColor = color; }

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardBattle_GridRoot2D : public CMonoSmall2D {
public:
    static constexpr const char* kTemplate = "CCardBattle_GridRoot2D";

    platform::Handle<CCardBattle_Grid> pGrid;
    platform::Handle<platform::Object> flagCanSwitch;

    void CleanFlags();
    void ShowCanSwitchFlag() {}

    void OnAwake() override;
};

class CCardBattle_GridStar : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardBattle_GridStar";

    platform::Handle<platform::SpriteRenderer> spr;
    glm::vec4 sprColor{1.0f};

    void SetColor(const glm::vec4& color);
    void PreSetColor(const glm::vec4& color) { sprColor = color; }
};

class CCardBattle_Grid : public CMonoBig3D {
public:
    static constexpr const char* kHighlineName = "highline";
    static constexpr const char* kRoundSprite = "cardbattle_grid_highline_round";
    static constexpr const char* kForwardSprite = "cardbattle_grid_highline_forward";
    static constexpr int kSeqArrow = 1;

    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<CCardBattle2D> pCardBattle2D;
    platform::Handle<CCardBattle3D> pCardBattle3D;
    platform::Handle<CCardBattle_Hero> pHero;  // a destroyed hero reads as none
    std::string side;
    int index = 0;  // position id, 1 for a side's first cell
    platform::Handle<CCardBattle_GridRoot2D> root2D;
    bool bIsBlinking = false;

    // The overlay "root2D" under canvas layer 4, following the cell.
    void Create2D();
    // Replaces any highlight with a new "highline" of that colour; the caller may still
    // change its sprite and breathing before its start.
    CCardBattle_GridHighline* Highline(const glm::vec4& color, bool bBlink);
    void HighlineAsBlink();
    void HighlineAsSelectBlue();
    void HighlineAsSelectRed();
    void HighlineAsPlacable();
    void HighlineAsCanAttack();
    void HighlineAsNormal();
    // A sliding arrow towards +x, or towards -x when bBackward.
    void HighlineAsForward(bool bBackward = false);
    void HighlineAsBackward() { HighlineAsForward(true); }
    bool IsHighline() const;
    // Clears the blink flag and destroys every "highline" child at once.
    void RemoveHighline();
    bool IsBlinking() const { return bIsBlinking; }
    void ShowStar();

    void OnStart() override;

private:
    CCardBattle_GridHighline* HighlineAsSelect(const glm::vec4& color);
};
