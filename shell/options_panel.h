// The options button of the play screen, and the panel that it slides over the level.
#pragma once

#include "shell/ads.h"
#include "shell/level_host.h"
#include "shell/links.h"
#include "shell/music.h"
#include "stage/clip.h"

namespace shell {

class OptionsPanel {
public:
    OptionsPanel(stage::Clip document, LevelHost& host, Music& music, const Ads& ads, const Links& links);

    // Readies the closed panel on the play screen, which the document has just entered.
    void enter(int level);

private:
    void optionsFunc();
    void closeOptionsPanel();

    stage::Clip document_;
    LevelHost& host_;
    Music& music_;
    const Ads& ads_;
    const Links& links_;
    int level_ = 0;
};

} // namespace shell
