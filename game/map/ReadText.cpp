/*
 * Types a run's closing text, then hands over to the story and at last to the start scene. Typing
 * and the final wait share one handle, routine_, and StartTyping, ShowAllText and StartLeaving
 * stop what it holds before going on. Typing to the end and a tap both pass through TextWhole and
 * then ShowStory, whose result decides whether the wait begins now or when the story is closed.
 */
#include "game/map/ReadText.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/menus/RunStoryPanel.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(ReadText, FIELD(gameOver), FIELD(skipButton), FIELD(hint), FIELD(typeSpeed))

namespace {

constexpr const char* kStartScene = "TestStartPanel";

// Bytes of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

}  // namespace

void ReadText::Awake() {
    if (engine::Button* skip = skipButton.get()) skip->onClick.AddListener([this] { ShowAllText(); });
}

void ReadText::Start() {
    if (auto text = engine::Resources::Load<engine::TextAsset>("GameOver")) content = text->text;
    StartTyping();
}

void ReadText::StartTyping() {
    if (routine_) StopCoroutine(routine_);
    if (engine::Text* label = gameOver.get()) label->text.clear();
    routine_ = StartCoroutine(TypeThenLeave());
}

void ReadText::ShowAllText() {
    if (routine_) StopCoroutine(routine_);
    if (engine::Text* label = gameOver.get()) label->text = content;
    TextWhole();
    if (!ShowStory()) StartLeaving();
}

void ReadText::TextWhole() {
    typing_ = false;
    if (engine::Text* tip = hint.get()) tip->gameObject()->SetActive(false);
}

bool ReadText::ShowStory() {
    // False sends the caller straight on to the wait: it is already running, there is no panel, or
    // the run has no story begun.
    if (leaving_ || !RunStoryPanel::Available() || !GameDataMgr::GetInstance().runstory.begun) return false;
    if (storyShown_) return true;  // it lies over the text until it is tapped away
    storyShown_ = true;
    // The story is closed at some later time, so the callback asks a Ref whether this component is
    // still there.
    RunStoryPanel::Show([self = engine::Ref<ReadText>(this)] {
        if (ReadText* text = self.get()) text->StartLeaving();
    });
    return true;
}

void ReadText::StartLeaving() {
    if (routine_) StopCoroutine(routine_);
    leaving_ = true;
    routine_ = StartCoroutine(Leave());
}

engine::Routine ReadText::TypeThenLeave() {
    typing_ = true;
    for (size_t i = 0; i < content.size();) {
        // The length is cut to the bytes left: a lead byte 0xE4 followed by a single last byte
        // gives 2, not 3.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(content[i])), content.size() - i);
        // A character beyond the basic plane is two UTF-16 units: it shows after the second one's wait.
        if (length == 4) co_await engine::WaitForSeconds{typeSpeed};
        if (engine::Text* label = gameOver.get()) label->text += content.substr(i, length);
        i += length;
        co_await engine::WaitForSeconds{typeSpeed};
    }
    TextWhole();
    if (ShowStory()) co_return;
    // Set here and not through StartLeaving, which would stop routine_, the very routine running
    // this line.
    leaving_ = true;
    co_await Leave();
}

engine::Routine ReadText::Leave() {
    co_await engine::WaitForSeconds{kLeaveAfter};
    if (engine::SceneManager::SceneExists(kStartScene)) engine::SceneManager::LoadScene(kStartScene);
    else engine::Debug::Log("要回到开始场景\"{0}\"，但它还不存在", kStartScene);
}
