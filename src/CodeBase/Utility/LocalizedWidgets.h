#pragma once

#include "CodeBase/Utility/Localization.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Utility {

/// Keeps the first `Text` on or below its object showing one translated string.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    /// Arguments given earlier reach the new string with the next argument or change of language.
    void SetWrapper(const LocalizedStringWrapper& wrapper);
    const LocalizedStringWrapper& Wrapper() const { return text; }
    /// A local variable is added to the string's own arguments; otherwise this text's arguments replace them.
    void SetArgument(const std::string& key, std::string value, bool isLocalVariable = false);

private:
    void OnCreate() override;
    void OnEnable() override;
    void FillAndRefresh();
    void Refresh();

    LocalizedStringWrapper text;

    TextArguments _arguments;
    bool _isLocalVariable = false;
};

/// Sits beside a `Button` whose label is a `LocalizedText`.
class LocalizedButton : public Component {
public:
    void SetWrapper(const LocalizedStringWrapper& wrapper);
    /// A number for the owner's use.
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }

    Event<LocalizedButton&> OnClicked;

private:
    void OnCreate() override;

    int _index = -1;
};

/// Sits beside a `Dropdown` and keeps its options in the selected language.
class LocalizedDropdown : public Component {
public:
    void Init(std::vector<LocalizedStringWrapper> options, int selectedIndex);

    Event<int> OnValueChanged;

private:
    void Fill();
    void Pick(int index);

    Ref<Dropdown> _dropdown;
    std::vector<LocalizedStringWrapper> _options;
    int _selectedIndex = -1;
};

} // namespace CodeBase::Utility
