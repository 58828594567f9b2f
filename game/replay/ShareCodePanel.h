#pragma once
// The strip along the bottom of the screen at a run's end: the run's share code (shortened, visibly,
// when it is long) and a "复制" button that puts the whole code on the clipboard.
#include <string>

#include "game/framework/BasePanel.h"

inline constexpr const char* kShareCodePanel = "ShareCodePanel";

class ShareCodePanel : public BasePanel {
public:
    void SetCode(std::string code);
    const std::string& code() const { return code_; }
    // The code as the strip shows it: whole when short, else its head and tail around an ellipsis.
    static std::string Shortened(const std::string& code);

protected:
    void OnClick(const std::string& btnName) override;

private:
    std::string code_;
};
