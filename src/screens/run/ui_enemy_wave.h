#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A level's picture on the wave strip: ordinary or boss, and passed, ahead or current.
enum class UIWaveSpriteType { 普通关卡通过, 普通关卡未通过, 普通关卡当前, Boss关卡通过, Boss关卡未通过, Boss关卡当前 };
DESCRIBE_ENUM(UIWaveSpriteType, 普通关卡通过, 普通关卡未通过, 普通关卡当前, Boss关卡通过, Boss关卡未通过, Boss关卡当前)

struct WaveSprite {
    UIWaveSpriteType SpriteType = UIWaveSpriteType::普通关卡通过;
    Asset<Sprite> sprite;
};
DESCRIBE_RECORD(WaveSprite, SpriteType, sprite)

/// One level on the wave strip.
class UIEnemyWaveItem : public Component {
public:
    int _id = 0;
    Handle<Image> _image;
    Handle<Text> _text;
};

/// A strip of five levels with the current one in the middle. It does nothing until `InitInfo` is called.
class UIEnemyWave : public Component {
public:
    Handle<Widget> bg_trs;
    Handle<SceneObject> go_LoadBoss;
    std::vector<Handle<UIEnemyWaveItem>> list_waves;
    Handle<Button> btn_LoadBoss;
    std::vector<WaveSprite> list_waveSprte;
    std::vector<int> list_isBoss;  ///< 1 for each item that is a boss level; items beyond its end are not.

    void InitInfo();
    /// Sets the saved level, or adds to it, and redraws the strip.
    void RefreshEnemyWaveUI(int amount, bool isAdd);
    /// Enlarges that item if it is the current one.
    void SetItemLocalScale(int index);
    /// Tells `GameManager` whether the current level is a boss's.
    void RefreshListIsBoss();
    void ShowWaveNumNoticeDlg();

private:
    void OnDestroy() override;
    void SetBgPos4Level();
    void SetItemActive();
    void SetTextWaveNum(int index);
    void SetWaveImageBg(int index);
    bool IsBoss(int index) const;
};

}  // namespace Quorvan
