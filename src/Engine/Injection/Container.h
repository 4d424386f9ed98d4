#pragma once

#include "Engine/Injection/ContainerBuilder.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// One scope's services. They are created when first asked for, looked up here and then in the enclosing scopes,
/// and destroyed in the reverse order of their creation, after those of the scopes inside this one.
class Container final : public Resolver {
public:
    Container(ContainerBuilder builder, Container* parent);
    ~Container() override;

    /// Injects the registered instances, then creates and starts the entry point, and begins to tick.
    void Start();
    /// Disposes the services of the scopes inside this one and then its own. They stay alive until it is destroyed.
    void Dispose();

    Object& ResolveOne(const std::type_info& type) override;
    std::vector<Object*> ResolveMany(const std::type_info& type) override;

private:
    const std::vector<const Registration*>& Published(const std::type_info& type) const;
    /// The instance that this scope sees for a registration made in `home`.
    Object& InstanceOf(const Registration& registration, Container& home);
    std::string Chain() const;
    void Tick();
    void DestroyServices();

    Ref<Container> _parent;
    RefList<Container> _children;
    std::deque<Registration> _registrations;
    std::unordered_map<std::type_index, std::vector<const Registration*>> _byType;
    std::unordered_map<const Registration*, Object*> _instances;
    std::vector<Owned<Object>> _owned;
    std::vector<const Registration*> _creating;
    RefList<ITickable> _tickables;
    bool _disposed = false;
};

} // namespace Engine
