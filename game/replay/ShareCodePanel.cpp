/*
 * Shows a run's share code on a strip and copies it on request. SetCode keeps the whole code and
 * puts a shortened form in the label; OnClick copies the kept code, not the label's text.
 */
#include "game/replay/ShareCodePanel.h"

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(ShareCodePanel, BasePanel)

namespace {
// What fits on the strip's line at its font size.
constexpr size_t kShownHead = 36, kShownTail = 12;
}  // namespace

std::string ShareCodePanel::Shortened(const std::string& code) {
    // Up to 49 characters stay whole; of 100, the first 36 and last 12 are shown, with the full
    // count.
    if (code.size() <= kShownHead + kShownTail + 1) return code;
    return fmt::format("{}…{}（共 {} 字）", code.substr(0, kShownHead), code.substr(code.size() - kShownTail), code.size());
}

void ShareCodePanel::SetCode(std::string code) {
    code_ = std::move(code);
    if (auto* label = GetControl<engine::Text>("Code")) label->text = code_.empty() ? "（这一局没有分享码）" : Shortened(code_);
    // Takes back the "已复制" that a click on an earlier code left.
    if (auto* label = GetControl<engine::Text>("CopyLabel")) label->text = "复制";
}

void ShareCodePanel::OnClick(const std::string& btnName) {
    if (btnName != "CopyBtn" || code_.empty()) return;
    engine::Clipboard::SetText(code_);
    if (auto* label = GetControl<engine::Text>("CopyLabel")) label->text = "已复制";
}
