/*
 * Decides when a lock opens, shows its password through hints and ties locks to the flow graph.
 * Both kinds of lock receive part interactions in HandleInteraction and raise OnUnlock on a match:
 * the digital one collects typed text, while the mechanical one compares the wheels as they stand.
 * StartLock subscribes to that event in OnInit, before its Run activates the lock, and passes it
 * on to its second set of links.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/GameplayFeatures/CombinationLock/LockComponent.h"
#include "CodeBase/GameplayFeatures/Reading/ReadingSystem.h"
#include "Engine/UI/Text.h"

// The kinds of lock and of hint, and their nodes.

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

class DigitalLockComponent : public LockComponent {
public:
    static void Describe(Type<DigitalLockComponent>& type) {
        type.Base<LockComponent>()
            .Field("deleteAll", &DigitalLockComponent::deleteAll)
            .Field("deleteOne", &DigitalLockComponent::deleteOne)
            .Field("displayText", &DigitalLockComponent::displayText)
            .Field("wrongSound", &DigitalLockComponent::wrongSound)
            .Field("wrongColor", &DigitalLockComponent::wrongColor)
            .Method("UpdateDisplay", &DigitalLockComponent::UpdateDisplay);
    }

    void UpdateDisplay() {
        // A whole code that is wrong shows in its own colour until a digit is taken back, as its sound may not be
        // heard.
        if (!_inkColor)
            _inkColor = displayText->GetColor();
        // Both conditions are needed: a shorter input is unfinished rather than wrong, so it keeps
        // the normal colour.
        const bool wrong = _currentInput.size() == MaxLength && _currentInput != PasswordString();
        displayText->SetColor(wrong ? wrongColor : *_inkColor);
        displayText->SetText(_currentInput);
    }

private:
    // Further digits are ignored at this length until one is deleted.
    static constexpr std::size_t MaxLength = 4;

    // The delete buttons are told apart by address, so their value is never read. Any other part
    // appends its value, and the code is compared after each digit: a password of "123" opens on
    // the third press, without waiting for a fourth.
    void HandleInteraction(LockPart& part, int value) override {
        if (&part == deleteAll.Get() || &part == deleteOne.Get()) {
            // "12" becomes "1" with deleteOne and empty with deleteAll. The test for empty keeps
            // the unsigned size() - 1 from wrapping round.
            _currentInput.resize(&part == deleteAll.Get() || _currentInput.empty() ? 0 : _currentInput.size() - 1);
            UpdateDisplay();
        } else if (_currentInput.size() < MaxLength) {
            _currentInput += std::to_string(value);
            UpdateDisplay();
            if (_currentInput == PasswordString())
                OnUnlock();
            else if (_currentInput.size() == MaxLength)
                PlaySound(wrongSound);
        }
    }

    Ref<LockPart> deleteAll;
    Ref<LockPart> deleteOne;
    Ref<Text> displayText;
    /// Heard when the last digit of a wrong code goes in.
    Ref<AudioClip> wrongSound;
    Color wrongColor{1.0f, 0.42f, 0.42f, 1.0f};

    // The text's own colour, read once before the first change. If it were read on each update,
    // wrongColor could be taken for it.
    std::optional<Color> _inkColor;

    std::string _currentInput;
};

class MechanicalLockComponent : public LockComponent {
public:
    static void Describe(Type<MechanicalLockComponent>& type) {
        type.Base<LockComponent>().Field("textHints", &MechanicalLockComponent::textHints);
    }

private:
    void OnInit() override {
        // HandleInteraction walks as many wheels as there are digits and has no end check for the
        // wheels, so too few must be refused here. Extra wheels are allowed and ignored.
        const std::vector<int>& digits = GetPassword().combination;
        if (LockParts().size() < digits.size())
            throw Error("{} has fewer wheels than its combination has digits", Owner().Path());
        // The shorter list sets the count: three digits and two hints fill in the first two digits
        // only.
        for (std::size_t i = 0; i < std::min(digits.size(), textHints.size()); ++i)
            textHints[i]->SetText(std::to_string(digits[i]));
    }

    // Which wheel moved does not matter, as every digit is compared with the wheel at the same
    // index. For 3, 1, 4 the first three wheels must show 3, 1 and 4 in that order.
    void HandleInteraction(LockPart&, int) override {
        const std::vector<int>& digits = GetPassword().combination;
        if (std::equal(digits.begin(), digits.end(), LockParts().begin(),
                       [](int digit, const Ref<LockPart>& wheel) { return wheel->GetValue() == digit; }))
            OnUnlock();
    }

    RefList<Text> textHints;
};

// Reveals its object and ignores the password itself.
struct ObjectHint : Hint {
    void SetPassword(const Password&) override { Owner().SetActive(true); }
};

struct NoteHint : Hint {
    static void Describe(Type<NoteHint>& type) {
        type.Base<Component>().Field("readingComponent", &NoteHint::readingComponent);
    }

    // Only the "text" argument of the description is filled in, so the wording around the digits
    // stays with the note.
    void SetPassword(const Password& password) override {
        readingComponent->Description().SetArguments({{"text", password.Digits()}});
    }

    Ref<ReadingComponent> readingComponent;
};

struct TextHint : Hint {
    static void Describe(Type<TextHint>& type) { type.Base<Component>().Field("text", &TextHint::text); }

    void SetPassword(const Password& password) override { text->SetText(password.Digits()); }

    Ref<Text> text;
};

/// Goes on through "children" at once, and through "unlockChildren" whenever the lock opens.
struct StartLock : ActionNode, ExposedReferenceNode<LockComponent> {
    static void Describe(Type<StartLock>& type) {
        type.Base<ExposedReferenceNode>().Field("unlockChildren", &StartLock::unlockChildren);
    }

    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ResolvedReference()->OnUnlock.Subscribe(this, [this] { NotifyExecuted(unlockChildren); });
    }
    void Run() override { ResolvedReference()->Activate(); }
    // Port 0 gives the links followed at once; every other port gives those of the unlocking.
    NodeLinks& Output(int port) override { return port == 0 ? children : unlockChildren; }

    NodeLinks unlockChildren;
};

struct EndLock : ActionNode, ExposedReferenceNode<LockComponent> {
    void Run() override { ResolvedReference()->End(); }
};

} // namespace

// The locks, hints and nodes above are in an unnamed namespace, so they can only be registered by
// name from this file.
void RegisterCombinationLock(Runtime& runtime) {
    runtime.Types().Add<DigitalLockComponent, MechanicalLockComponent, DigitalLockPart, MechanicalLockPart>();
    runtime.Types().Add<ObjectHint, NoteHint, TextHint, StartLock, EndLock>();
}

} // namespace CodeBase::GameplayFeatures
