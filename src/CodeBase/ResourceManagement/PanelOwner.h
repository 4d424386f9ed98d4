#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::ResourceManagement {

/// A load unit whose load step creates its panel from the template under a key, and hides it.
template <class Panel>
class PanelOwner : public LoadUnit {
public:
    /// An override that loads more awaits this one too.
    Task<> LoadAsync() override {
        if (_view)
            co_return;
        _view = co_await Resources::InstantiateAsync<Panel>(_key);
        if (!_view)
            throw Error("The template {} has no {}", _key, ShortNameOf(typeid(Panel)));
        _view->Hide();
    }

    Panel& View() const { return *_view; }

protected:
    explicit PanelOwner(std::string key) : _key(std::move(key)) {}

private:
    std::string _key;
    Ref<Panel> _view;
};

} // namespace CodeBase::ResourceManagement
