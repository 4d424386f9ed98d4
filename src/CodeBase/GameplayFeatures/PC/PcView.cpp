/*
 * Wires the computer's desktop and its pages in OnCreate, so the button and panel references must
 * be set by then. Each desktop button shows its page; a page turns a click, or its first opening,
 * into an event, which PcView passes on as its own.
 */
#include "CodeBase/GameplayFeatures/PC/PcView.h"

namespace CodeBase::GameplayFeatures {

void PcPage::Describe(Type<PcPage>& type) {
    type.Base<UiPanel>().Field("closeButton", &PcPage::closeButton);
}

void PcPage::OnCreate() {
    closeButton->OnClick.Subscribe(this, &PcPage::Hide);
}

void ChatView::Describe(Type<ChatView>& type) {
    type.Base<PcPage>().Field("chatButton", &ChatView::chatButton);
}

void ChatView::OnCreate() {
    // Without this call the page's close button would do nothing.
    PcPage::OnCreate();
    chatButton->OnClick.Subscribe(this, [this] { OnDistractVantor(); });
}

void DeliveryView::Describe(Type<DeliveryView>& type) {
    type.Base<PcPage>().Field("deliveryButton", &DeliveryView::deliveryButton);
}

void DeliveryView::OnCreate() {
    PcPage::OnCreate();
    deliveryButton->OnClick.Subscribe(this, [this] { OnDeliveryButtonClick(); });
}

void PasswordView::Describe(Type<PasswordView>& type) {
    type.Base<PcPage>().Field("passwordText", &PasswordView::passwordText);
}

void PasswordView::Show() {
    PcPage::Show();
    // The exchange gives back the old value: false on the first opening, so the event goes out,
    // and true from then on.
    if (!std::exchange(_passwordReceived, true))
        OnPasswordReceived();
}

void PasswordView::SetPassword(const std::vector<int>& digits) {
    std::string text;
    // Digits are joined as they stand, zeros too: {0, 4, 7} gives "047", and an empty list clears
    // the text.
    for (const int digit : digits)
        text += std::to_string(digit);
    passwordText->SetText(text);
}

void PcView::Describe(Type<PcView>& type) {
    type.Base<UiPanel>()
        .Field("chatButton", &PcView::chatButton)
        .Field("passwordButton", &PcView::passwordButton)
        .Field("deliveryButton", &PcView::deliveryButton)
        .Field("chatPanel", &PcView::chatPanel)
        .Field("passwordPanel", &PcView::passwordPanel)
        .Field("deliveryPanel", &PcView::deliveryPanel);
}

void PcView::OnCreate() {
    chatButton->OnClick.Subscribe(chatPanel.Get(), &UiPanel::Show);
    // Show is virtual, so this reaches PasswordView's own version, which raises the event.
    passwordButton->OnClick.Subscribe(passwordPanel.Get(), &UiPanel::Show);
    deliveryButton->OnClick.Subscribe(deliveryPanel.Get(), &UiPanel::Show);
    chatPanel->OnDistractVantor.Subscribe(this, [this] { OnDistractVantor(); });
    passwordPanel->OnPasswordReceived.Subscribe(this, [this] { OnPasswordReceived(); });
    deliveryPanel->OnDeliveryButtonClick.Subscribe(this, [this] { OnDeliveryOrdered(); });
}

void PcView::Show() {
    // The delivery page is closed each time the desktop opens; the other two are left as they
    // were.
    deliveryPanel->Hide();
    UiPanel::Show();
}

} // namespace CodeBase::GameplayFeatures
