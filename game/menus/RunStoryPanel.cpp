/*
 * Turns a run's record into a page of text and a health chart. Show asks the panel manager for the
 * panel and, once it is there, stores the callback and fills everything in one Refresh from the
 * record as it stands then. Free functions build the strings, while DrawChart scales the samples
 * into the chart's rectangle and uses the same points for the health line and its dots. Close
 * hides the panel and hands control back through the stored callback.
 */
#include "game/menus/RunStoryPanel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UIManager.h"
#include "game/rundata/GameDataMgr.h"
#include "game/rundata/RunStory.h"

REGISTER_COMPONENT_DERIVED(RunStoryPanel, BasePanel)

namespace {

constexpr float kDotSize = 18;
constexpr float kLastDotSize = 26;

// The map's own names for the kinds of room, in RunStory::kRoomKinds order.
constexpr const char* kKindTitles[] = {"妖怪", "精英", "集市", "奇遇", "密室", "首领"};
// Titles and kinds are paired by index in KindsLine, so the two lists must keep the same length
// and order; only the length is checked here.
static_assert(std::size(kKindTitles) == RunStory::kRoomKinds.size());

// Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
std::string Whole(float amount) { return std::to_string(static_cast<long long>(std::lround(amount))); }

// A card's name as its face shows it; the short id when its template is missing. The template is made
// under a hidden holder, so none of the card's behaviours wakes, and only the name label is read.
std::string CardTitle(const std::string& key) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole key is the
    // id.
    const std::string id = key.substr(key.find_last_of('/') + 1);
    if (engine::Resources::Locate(key, engine::AssetKind::Template).empty()) return id;
    auto tpl = engine::Resources::Load<engine::Template>(key);
    if (!tpl) return id;
    engine::GameObject* holder = engine::GameObject::Create("CardTitle");
    holder->SetActive(false);
    // The id stands unless every step below succeeds and finds a label with text in it.
    std::string title = id;
    if (engine::GameObject* card = engine::Instantiate(tpl, holder->transform()))
        if (engine::Transform* name = card->transform()->Find("Text/Name"))
            if (auto* label = name->gameObject()->GetComponent<engine::Text>(); label && !label->text.empty()) title = label->text;
    engine::Destroy(holder);
    return title;
}

// "处决×2、铁壁": the names in the order first met, a count after those met more than once.
std::string CardList(const std::vector<std::string>& keys) {
    if (keys.empty()) return "无";
    OrderedDic<int> counts;
    for (const std::string& key : keys) counts[key] += 1;
    std::string out;
    for (const auto& [key, count] : counts) {
        if (!out.empty()) out += "、";
        out += CardTitle(key);
        if (count > 1) out += "×" + std::to_string(count);
    }
    return out;
}

std::string KindsLine(const RunStory& story) {
    std::string out;
    for (size_t i = 0; i < RunStory::kRoomKinds.size(); ++i) {
        // Breaks the six kinds into two rows of three.
        if (i == 3) out += "\n";
        else if (i > 0) out += "　";
        out += fmt::format("{} {}", kKindTitles[i], story.RoomsOf(RunStory::kRoomKinds[i]));
    }
    return out;
}

std::string ResultLine(const RunStory& story) {
    // Death is tested first, so a run that beat a boss and died later still reads as a death.
    if (story.died) return fmt::format("倒在第 {} 层，路还没有走完", story.floorsWalked);
    if (story.RoomsOf("Boss") > 0) return "首领已除，十二层山河走到了头";
    return fmt::format("走到第 {} 层", story.floorsWalked);
}

void SetText(RunStoryPanel& panel, const char* control, const std::string& text) {
    if (auto* label = panel.GetControl<engine::Text>(control)) label->text = text;
}

}  // namespace

void RunStoryPanel::Show(std::function<void()> closed) {
    UIManager::GetInstance().ShowPanel<RunStoryPanel>(kName, E_UI_Layer::Top, [closed = std::move(closed)](RunStoryPanel* panel) {
        panel->onClosed_ = closed;
        panel->Refresh(GameDataMgr::GetInstance().runstory);
    });
}

bool RunStoryPanel::Shown() { return UIManager::GetInstance().GetPanel<RunStoryPanel>(kName) != nullptr; }

bool RunStoryPanel::Available() {
    return !engine::Resources::Locate(std::string("UI/") + kName, engine::AssetKind::Template).empty();
}

void RunStoryPanel::Refresh(const RunStory& story) {
    SetText(*this, "Result", ResultLine(story));
    SetText(*this, "FloorsValue", fmt::format("{} 层", story.floorsWalked));
    SetText(*this, "RoomsValue", fmt::format("{} 间", story.RoomsEntered()));
    SetText(*this, "KindsValue", KindsLine(story));
    SetText(*this, "DealtValue", Whole(story.damageDealt));
    SetText(*this, "TakenValue", Whole(story.damageTaken));
    SetText(*this, "GainedValue", CardList(story.cardsGained));
    SetText(*this, "RemovedValue", CardList(story.cardsRemoved));
    DrawChart(story);
}

void RunStoryPanel::DrawChart(const RunStory& story) {
    engine::GameObject* chart = GetChildObject("Chart");
    auto* area = chart ? engine::AsRect(chart->transform()) : nullptr;
    if (!area) return;
    const engine::Rect r = area->rect();
    // Starting at 1 keeps the division below from meeting zero when every sample is 0. Current
    // health counts too, so a sample above its own maximum still fits the chart.
    int top = 1;
    for (const HealthSample& s : story.health) top = std::max({top, s.maxHealth, s.health});
    const size_t n = story.health.size();
    // Spreads the samples evenly from edge to edge: with 5 samples and a width of 400, sample 1
    // lies 100 from the left. A lone sample goes in the middle, which also avoids dividing by n -
    // 1 = 0. A value of 40 under a top of 80 lies at half height, and negative values sit on the
    // base line.
    auto at = [&](size_t i, int value) {
        const float x = n > 1 ? r.x + r.width * static_cast<float>(i) / static_cast<float>(n - 1) : r.x + r.width / 2;
        return engine::Vector3{x, r.y + r.height * static_cast<float>(std::max(value, 0)) / static_cast<float>(top), 0};
    };
    chartPoints_.clear();
    std::vector<engine::Vector3> maximum;
    for (size_t i = 0; i < n; ++i) {
        chartPoints_.push_back(at(i, story.health[i].health));
        maximum.push_back(at(i, story.health[i].maxHealth));
    }
    auto line = [this](const char* name) {
        engine::GameObject* go = GetChildObject(name);
        return go ? go->GetComponent<engine::LineRenderer>() : nullptr;
    };
    // One stroke draws both axes: down the left side, then along the bottom.
    if (auto* axes = line("Axes")) axes->SetPositions({{r.x, r.y + r.height, 0}, {r.x, r.y, 0}, {r.x + r.width, r.y, 0}});
    if (auto* maxLine = line("MaxLine")) maxLine->SetPositions(maximum);
    if (auto* healthLine = line("HealthLine")) healthLine->SetPositions(chartPoints_);
    if (auto* topLabel = GetControl<engine::Text>("ChartTop")) topLabel->text = std::to_string(top);

    // A dot on every sample, the last one larger; those of an earlier showing go first.
    engine::GameObject* dots = GetChildObject("Dots");
    engine::GameObject* prototype = GetChildObject("DotLook");
    // The lines and the top label are already set, so a panel lacking these parts merely gets no
    // new dots.
    if (!dots || !prototype) return;
    for (engine::Transform* old : dots->transform()->children()) engine::Destroy(old->gameObject());
    auto* look = prototype->GetComponent<engine::Image>();
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("Dot", dots->transform());
        auto rect = std::make_unique<engine::RectTransform>();
        rect->SetAnchoredPosition({chartPoints_[i].x, chartPoints_[i].y});
        const float size = i + 1 == n ? kLastDotSize : kDotSize;
        rect->SetSizeDelta({size, size});
        dot->ReplaceTransform(std::move(rect));
        auto* image = dot->AddComponent<engine::Image>();
        if (look) {
            image->sprite = look->sprite;
            image->color = look->color;
        }
        image->raycastTarget = false;
    }
}

void RunStoryPanel::OnClick(const std::string& btnName) {
    if (btnName == "Backdrop" || btnName == "CloseBtn") Close();
}

void RunStoryPanel::Close() {
    // Two taps in one frame close it once.
    if (!Shown()) return;
    // The callback is moved to a local before the panel is hidden, so calling it afterwards does
    // not touch the panel's own fields. The member is cleared by hand because a moved-from
    // std::function is left in an unspecified state.
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    UIManager::GetInstance().HidePanel(kName);
    if (closed) closed();
}
