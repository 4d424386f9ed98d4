/*
 * Keeps labels, buttons and dropdowns in the selected language. Each text or dropdown holds its
 * localized strings and resolves them again when the language changes. A button passes its string
 * to the text below it and reports clicks with itself as the argument.
 */
#include "CodeBase/Utility/LocalizedWidgets.h"

namespace CodeBase::Utility {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Base<Component>().Field("text", &LocalizedText::text);
}

void LocalizedText::SetWrapper(const LocalizedStringWrapper& wrapper) {
    text = wrapper;
    Refresh();
}

void LocalizedText::SetArgument(const std::string& key, std::string value, bool isLocalVariable) {
    // The latest call's flag decides how all the stored arguments are applied, not just this one.
    _isLocalVariable = isLocalVariable;
    _arguments[key] = std::move(value);
    FillAndRefresh();
}

void LocalizedText::OnCreate() {
    Subsystem<Localization>().OnLanguageChanged.Subscribe(this, &LocalizedText::FillAndRefresh);
}

void LocalizedText::OnEnable() {
    if (text)
        Refresh();
}

// Runs after a new argument and after a language change, and hands over the whole stored set each
// time.
void LocalizedText::FillAndRefresh() {
    if (_isLocalVariable)
        for (const auto& [key, value] : _arguments)
            text.SetArgument(key, value);
    else if (!_arguments.empty())
        text.SetArguments(_arguments);
    // With no string bound, the text is somebody else's to set.
    if (text)
        Refresh();
}

void LocalizedText::Refresh() {
    Owner().GetComponentInChildren<Text>()->SetText(text.GetString());
}

void LocalizedButton::SetWrapper(const LocalizedStringWrapper& wrapper) {
    Owner().GetComponentInChildren<LocalizedText>()->SetWrapper(wrapper);
}

void LocalizedButton::OnCreate() {
    Owner().GetComponent<Button>()->OnClick.Subscribe(this, [this] { OnClicked(*this); });
}

void LocalizedDropdown::Init(std::vector<LocalizedStringWrapper> options, int selectedIndex) {
    _options = std::move(options);
    _selectedIndex = selectedIndex;
    // `Init` may be called again with new options; the subscriptions are made only the first time,
    // so one choice is not reported twice.
    if (!_dropdown) {
        _dropdown = Owner().GetComponent<Dropdown>();
        _dropdown->OnValueChanged.Subscribe(this, &LocalizedDropdown::Pick);
        Subsystem<Localization>().OnLanguageChanged.Subscribe(this, &LocalizedDropdown::Fill);
    }
    Fill();
}

void LocalizedDropdown::Fill() {
    std::vector<std::string> texts;
    texts.reserve(_options.size());
    for (const LocalizedStringWrapper& option : _options)
        texts.push_back(option.GetString());
    _dropdown->SetOptions(std::move(texts));
    // Restores the choice after the options are replaced, without `Pick` reporting it as the
    // player's.
    _dropdown->SetValueWithoutNotify(_selectedIndex);
}

// Stores the index before notifying, so a listener that changes the language refills the list with
// the new choice.
void LocalizedDropdown::Pick(int index) {
    _selectedIndex = index;
    OnValueChanged(index);
}

} // namespace CodeBase::Utility
