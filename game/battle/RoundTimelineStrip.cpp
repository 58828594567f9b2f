/*
 * Keeps six tick cells in step with a forecast of the round. Events and the start of planning mark
 * the strip dirty; Update waits for the changes to settle and sets due_, and the callback run
 * before a picture then calls Refresh. Refresh stores what RoundTimeline::Predict returns and has
 * Paint write the texts, while MarkTick colours the backings from the same forecast and the
 * clock's count. Build has to run before either, since both write through the pointers it puts in
 * cells_.
 */
#include "game/battle/RoundTimelineStrip.h"

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ClashExplainer.h"
#include "game/battle/TimeManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(RoundTimelineStrip, FIELD(font), FIELD(cellSprite), FIELD(cellWidth), FIELD(cellHeight), FIELD(cellGap),
                   FIELD(settleSeconds))

namespace {

constexpr const char* kHurt = "#ff8a70";
constexpr const char* kShield = "#9fd0ff";
constexpr const char* kHeal = "#8ee68e";

const engine::Color kCellBack{1, 1, 1, 0.82f};
const engine::Color kClashBack{1, 0.55f, 0.5f, 0.95f};
const engine::Color kNowBack{1, 0.85f, 0.4f, 1};
const engine::Color kPlayedBack{1, 1, 1, 0.4f};
const engine::Color kPlayerName{0.62f, 0.86f, 1, 1};
const engine::Color kMonsterName{1, 0.66f, 0.6f, 1};
const engine::Color kNote{1, 0.86f, 0.45f, 1};

// Only a gain needs its sign added: 3 gives "+3", while -2 brings its own minus and 0 stays bare.
std::string Signed(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// A range's size as the strip writes it: "6", "1~3".
std::string Size(const ForecastRange& r) {
    // Dropping the signs can turn the order round: a loss of -3 to -1 becomes 3 and 1, so the
    // smaller is put first and it reads "1~3".
    const int a = std::abs(r.low), b = std::abs(r.high);
    if (a == b) return std::to_string(a);
    return std::to_string(std::min(a, b)) + "~" + std::to_string(std::max(a, b));
}
// A signed range: "+3", "-1~+2".
std::string SignedRange(const ForecastRange& r) {
    return r.Fixed() ? Signed(r.low) : Signed(r.low) + "~" + Signed(r.high);
}

std::string Colored(const char* color, const std::string& text) {
    return std::string("<color=") + color + ">" + text + "</color>";
}

// One change: a loss reads as `lossWord` and its size, a gain as `gainWord` and its size; a range
// across zero keeps its signs.
std::string Part(const ForecastRange& r, const char* lossWord, const char* gainWord, const char* lossColor,
                 const char* gainColor) {
    // The order of the tests matters. Once 0 to 0 is gone, a range that only touches zero still
    // counts as one-sided: -3 to 0 is a loss and reads "0~3". What reaches the last line has a low
    // below zero and a high above it.
    if (r.Zero()) return {};
    if (r.high <= 0) return Colored(lossColor, std::string(lossWord) + Size(r));
    if (r.low >= 0) return Colored(gainColor, std::string(gainWord) + Size(r));
    return Colored("#ffdb73", std::string(gainWord) + SignedRange(r));
}

void Join(std::string& out, const std::string& part) {
    // An unchanged value yields an empty part; skipping it here keeps stray spaces out of the
    // text.
    if (part.empty()) return;
    if (!out.empty()) out += " ";
    out += part;
}

engine::RectTransform* RectOn(engine::GameObject* obj) {
    obj->ReplaceTransform(std::make_unique<engine::RectTransform>());
    return static_cast<engine::RectTransform*>(obj->transform());
}

}  // namespace

// Puts the changes on the other side before those on the card's own. With foeHealth fixed at -6
// and selfShield at 3, the two zero ranges drop out and "伤6 盾+3" is left, each part in its colour
// tag.
std::string RoundTimelineStrip::EffectText(const ForecastEffect& e) {
    std::string out;
    Join(out, Part(e.foeHealth, "伤", "敌回", kHurt, kHeal));
    Join(out, Part(e.foeShield, "破盾", "敌盾+", kShield, kShield));
    Join(out, Part(e.selfHealth, "自伤", "血+", kHurt, kHeal));
    Join(out, Part(e.selfShield, "失盾", "盾+", kShield, kShield));
    return out;
}

// Writes health only. A range that crosses zero, such as -1 to 2, takes the heal colour because
// its high is above 0.
std::string RoundTimelineStrip::BuffText(const ForecastSides& s) {
    std::string out;
    auto side = [&out](const char* who, const ForecastRange& health) {
        if (health.Zero()) return;
        Join(out, Colored(health.high <= 0 ? kHurt : kHeal, std::string(who) + SignedRange(health)));
    };
    side("我", s.playerHealth);
    side("敌", s.monsterHealth);
    return out;
}

void RoundTimelineStrip::Awake() {
    Build();
    auto& events = EventCenterMgr::GetInstance();
    // The queues change; a card played at cost 0 during planning goes to the discard pile.
    for (const char* name : {EventName::PlayerCardPaid, EventName::MonsterFillQueue, EventName::MonsterCardPaid})
        events.AddEventListener(name, this, &RoundTimelineStrip::Dirty);
    // This event carries a string that Dirty has no parameter for, so a lambda drops it.
    events.AddEventListener<std::string>(EventName::CardDiscarded, this, "dirty", [this](const std::string&) { Dirty(); });
    // The look ahead is for the eye: it is made when the strip is about to be drawn.
    beforePicture_ = engine::AddBeforePicture([this] {
        // While the strip is inactive or disabled due_ stays set, so the look ahead is put off,
        // not lost.
        if (due_ && isActiveAndEnabled()) Refresh();
    });
}

void RoundTimelineStrip::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListeners(this);
    // The callback captured a bare this, so it must be gone before the strip is.
    engine::RemoveBeforePicture(beforePicture_);
}

// Each change restarts the wait. With settleSeconds at 0.1, changes at 0, 0.05 and 0.08 seconds
// lead to one look ahead, at about 0.18.
void RoundTimelineStrip::Dirty() {
    dirty_ = true;
    changedAt_ = engine::Time::unscaledTimeAsDouble;
}

void RoundTimelineStrip::Update() {
    TimeManager* clock = TimeManager::Instance;
    const bool planning = clock && clock->planCard && !clock->executeTimeCount && !clock->isOver;
    // Entering planning counts as a change in itself, so whatever the last round did to the
    // combatants is read afresh.
    if (planning && !wasPlanning_) Dirty();
    // A change made outside planning stays dirty until planning comes. The small tolerance keeps
    // rounding from holding back a rest of exactly settleSeconds.
    if (planning && dirty_ && engine::Time::unscaledTimeAsDouble - changedAt_ >= settleSeconds - 1e-6) {
        dirty_ = false;
        due_ = true;
    }
    wasPlanning_ = planning;
    // Once the fight is over the look ahead has nothing to say.
    const bool shown = clock && !clock->isOver;
    // Switches the legend and the cells, not the strip's own object, because this Update must go
    // on to show them again when isOver clears.
    const std::vector<engine::Transform*>& parts = transform()->children();
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::GameObject* child = parts[i]->gameObject();
        if (child->activeSelf() != shown) child->SetActive(shown);
    }
    // The clock raises count before each one-second wait, so it is 1 during the first tick; 0
    // stands for no tick being played.
    MarkTick(clock && clock->executeTimeCount ? clock->count : 0);
}

void RoundTimelineStrip::Refresh() {
    dirty_ = due_ = false;
    forecast_ = RoundTimeline::Predict();
    // Update never passes -1, so the next MarkTick cannot return early and colours the cells by
    // the new clashes.
    markedTick_ = -1;
    Paint();
}

namespace {

// A box placed from the top-left corner of its parent.
engine::RectTransform* Box(engine::GameObject* obj, engine::Vector2 pivot, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* r = RectOn(obj);
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot(pivot);
    r->SetAnchoredPosition(at);
    r->SetSizeDelta(size);
    return r;
}

engine::Image* Backing(engine::GameObject* obj, const std::shared_ptr<engine::Sprite>& sprite) {
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    image->color = kCellBack;
    // Lets the pointer through to whatever lies under the strip.
    image->raycastTarget = false;
    return image;
}

// Build fills this by position, so the field order matters: {26, 20, 18, kPlayerName} is top 26,
// height 20, font size 18. The top is measured downwards from the parent's upper edge.
struct LineStyle {
    float top, height;
    int size;
    engine::Color color;
    bool wrap = false;  // a card that does many things at once takes two smaller lines
};

engine::Text* Line(engine::GameObject* parent, const char* name, const LineStyle& style, const std::shared_ptr<engine::Font>& font) {
    auto* obj = engine::GameObject::Create(name, parent->transform());
    engine::RectTransform* r = Box(obj, {0.5f, 1}, {0, -style.top}, {-8, style.height});
    // Stretching the anchors across the parent makes the width of -8 a margin: in a cell 104 wide
    // the line is 96 wide, centred by its pivot.
    r->SetAnchorMax({1, 1});
    auto* text = obj->AddComponent<engine::Text>();
    text->font = font;
    text->fontSize = style.size;
    text->color = style.color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = style.wrap;
    text->bestFit = true;
    text->minFontSize = style.wrap ? 10 : 12;
    text->raycastTarget = false;
    return text;
}

}  // namespace

// Six cells left to right, each a backing and six lines: the tick, the player's card and its changes,
// the monster's card and its changes, and a note (the clash's rule, a fall, the buffs' changes). Left
// of them a legend says which row is whose.
void RoundTimelineStrip::Build() {
    auto* legend = engine::GameObject::Create("Legend", transform());
    // A pivot on the right edge and a negative offset put the legend one gap to the left of the
    // first cell.
    Box(legend, {1, 1}, {-cellGap, 0}, {44, cellHeight});
    Backing(legend, cellSprite);
    Line(legend, "Player", {26, 40, 17, kPlayerName}, font)->text = "我方";
    Line(legend, "Monster", {68, 40, 17, kMonsterName}, font)->text = "怪物";

    for (size_t i = 0; i < cells_.size(); ++i) {
        auto* cellObject = engine::GameObject::Create("Tick" + std::to_string(i + 1), transform());
        // With the default sizes the cells start at 0, 108, 216 and so on.
        Box(cellObject, {0, 1}, {static_cast<float>(i) * (cellWidth + cellGap), 0}, {cellWidth, cellHeight});
        Cell& cell = cells_[i];
        cell.back = Backing(cellObject, cellSprite);
        // The tops and heights below are fixed and fit the default cellHeight of 128, the note
        // ending at 126. They do not follow a changed cellHeight, and the legend's two lines are
        // set to span the same row pairs.
        auto label = [&](const char* name, const LineStyle& style) { return Line(cellObject, name, style, font); };
        cell.header = label("Header", {3, 22, 18, engine::Color::white()});
        cell.playerCard = label("PlayerCard", {26, 20, 18, kPlayerName});
        cell.playerEffect = label("PlayerEffect", {45, 22, 17, engine::Color::white(), true});
        cell.monsterCard = label("MonsterCard", {68, 20, 18, kMonsterName});
        cell.monsterEffect = label("MonsterEffect", {87, 22, 17, engine::Color::white(), true});
        cell.note = label("Note", {108, 18, 15, kNote});
    }
}

void RoundTimelineStrip::Paint() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int tick = static_cast<int>(i) + 1;
        Cell& cell = cells_[i];
        cell.header->text = "第" + std::to_string(tick) + "秒";
        // Cleared before the validity test, so a forecast that is not valid leaves the headers
        // alone and no old text.
        cell.playerCard->text.clear();
        cell.playerEffect->text.clear();
        cell.monsterCard->text.clear();
        cell.monsterEffect->text.clear();
        cell.note->text.clear();
        if (!forecast_.valid) continue;
        for (const ForecastCard* card : forecast_.CardsAt(tick)) {
            (card->isPlayer ? cell.playerCard : cell.monsterCard)->text = card->displayName;
            (card->isPlayer ? cell.playerEffect : cell.monsterEffect)->text = EffectText(card->effect);
        }
        // One line has to serve, so a clash hides a fall and a fall hides the buffs. Falls use 0
        // for none, which no tick from 1 to 6 matches.
        if (const ForecastClash* clash = forecast_.ClashAt(tick)) cell.note->text = std::string("冲突·") + ClashExplainer::ShortLine(clash->rule);
        else if (forecast_.monsterFalls == tick) cell.note->text = "怪物倒下";
        else if (forecast_.playerFalls == tick) cell.note->text = "我方倒下";
        else cell.note->text = BuffText(forecast_.buffs[i + 1]);
    }
}

void RoundTimelineStrip::MarkTick(int tick) {
    // Update calls this every time it runs, so an unchanged tick costs nothing more.
    if (tick == markedTick_) return;
    markedTick_ = tick;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        engine::Color back = kCellBack;
        // Later tests override earlier ones. At tick 3 a clash on tick 2 is dimmed as played, and
        // cell 3 gets the current colour even if it clashes. With firstTick at 3, cells 1 and 2
        // are dim during planning too.
        if (forecast_.valid && forecast_.ClashAt(t)) back = kClashBack;
        if (t < forecast_.firstTick || (tick > 0 && t < tick)) back = kPlayedBack;
        if (t == tick) back = kNowBack;
        cells_[i].back->color = back;
    }
}
