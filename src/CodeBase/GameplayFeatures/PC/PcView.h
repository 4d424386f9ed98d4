/*
 * Declares the computer's desktop and the pages opened from it. Clicks travel upwards as events,
 * from page to desktop to whoever subscribes, while the password goes downwards through
 * SetPassword.
 */
#pragma once

#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::GameplayFeatures {

/// A window on the computer's desktop.
class PcPage : public Utility::UiPanel {
public:
    static void Describe(Type<PcPage>& type);

protected:
    void OnCreate() override;

private:
    Ref<Button> closeButton;
};

class ChatView : public PcPage {
public:
    static void Describe(Type<ChatView>& type);

    Event<> OnDistractVantor;

private:
    void OnCreate() override;

    Ref<Button> chatButton;
};

class DeliveryView : public PcPage {
public:
    static void Describe(Type<DeliveryView>& type);

    Event<> OnDeliveryButtonClick;

private:
    void OnCreate() override;

    Ref<Button> deliveryButton;
};

class PasswordView : public PcPage {
public:
    static void Describe(Type<PasswordView>& type);

    // Opening the page is what counts as receiving the password; no click on it is needed.
    void Show() override;
    void SetPassword(const std::vector<int>& digits);

    /// The first time the page is opened.
    Event<> OnPasswordReceived;

private:
    Ref<Text> passwordText;

    // Never reset, so closing and reopening the page raises nothing more.
    bool _passwordReceived = false;
};

/// The desktop, with a button for each page.
class PcView : public Utility::UiPanel {
public:
    static void Describe(Type<PcView>& type);

    void Show() override;
    void SetPassword(const std::vector<int>& digits) { passwordPanel->SetPassword(digits); }

    // Each is raised when a page raises its own event, so subscribers need no access to the
    // private pages.
    Event<> OnDeliveryOrdered, OnPasswordReceived, OnDistractVantor;

private:
    void OnCreate() override;

    Ref<Button> chatButton, passwordButton, deliveryButton;
    Ref<ChatView> chatPanel;
    Ref<PasswordView> passwordPanel;
    Ref<DeliveryView> deliveryPanel;
};

} // namespace CodeBase::GameplayFeatures
