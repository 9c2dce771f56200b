/*
 * Makes, keeps and hands out the objects behind bindings, and drives their ticks and disposal. A
 * request goes through a Resolver to Find, and the container that holds the binding returns the
 * object from Obtain, or makes it there with a nested Resolver for its own needs. Obtain also
 * registers the object, and the order of registration sets the order of Tick and, reversed, of
 * Dispose.
 */
#include "engine/inject/container.h"

#include "engine/core/log.h"
#include "engine/inject/injectable.h"
#include "engine/inject/object_context.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Resolver::Resolver(Container& c, std::string who, const Resolver* outerResolver,
                   std::vector<detail::Argument>* given)
    : container(c), requester(std::move(who)), outer(outerResolver), arguments(given) {}

// Walks outwards through the nested requests: if A is being made for B, which was asked for by "a
// direct request", the result is "A, for B, for a direct request".
std::string Resolver::Chain() const {
    std::string chain = requester;
    for (const Resolver* r = outer; r; r = r->outer) chain += ", for " + r->requester;
    return chain;
}

Container::Container(Container* parentContainer, std::string containerName)
    : parent(parentContainer), name(std::move(containerName)) {}

Container::~Container() {
    // Each Dispose runs before the first object is freed, so it can still call other objects this
    // container made.
    Dispose();
    // What was made last may use what was made before it: let go newest first.
    for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->owned.reset();
}

World* Container::GetWorld() const {
    for (const Container* c = this; c; c = c->parent)
        if (c->world) return c->world;
    return nullptr;
}

detail::Provider& Container::NewProvider(std::string typeName) {
    auto p = std::make_unique<detail::Provider>();
    p->owner = this;
    p->name = std::move(typeName);
    // Held by pointer, so the addresses kept in the contracts and the other lists stay good when
    // this vector grows.
    providers.push_back(std::move(p));
    return *providers.back();
}

void Container::AddContract(std::type_index type, std::string typeName, detail::Provider& p,
                            void* (*cast)(void*)) {
    // Looks in this container alone: a type bound in a parent may be bound again here.
    if (contracts.contains(type))
        throw std::logic_error(fmt::format("{} is bound twice in {}", typeName, name));
    contracts.emplace(type, detail::Contract{&p, cast, std::move(typeName)});
}

// The holder is returned too because Obtain must run on it: a parent's binding is made with what
// the parent can see, not with bindings of the child that asked.
std::pair<Container*, detail::Contract*> Container::Find(std::type_index type) {
    for (Container* c = this; c; c = c->parent) {
        auto it = c->contracts.find(type);
        if (it != c->contracts.end()) return {c, &it->second};
    }
    return {nullptr, nullptr};
}

bool Container::HasBinding(std::type_index type) const {
    for (const Container* c = this; c; c = c->parent)
        if (c->contracts.contains(type)) return true;
    return false;
}

void* Container::Obtain(detail::Provider& p, const Resolver& asker) {
    using Source = detail::Provider::Source;
    switch (p.source) {
        case Source::None:
            throw InjectError(
                fmt::format("{} is bound in {} without a source (add FromInstance or AsSingle), "
                            "requested by {}",
                            p.name, name, asker.Chain()));
        case Source::Instance:
            if (p.Dead())
                throw InjectError(fmt::format("The {} bound in {} has been destroyed, requested by {}",
                                              p.name, name, asker.Chain()));
            if (!p.registered) Register(p);
            return p.object;
        case Source::Single:
            break;
    }
    if (p.object) return p.object;
    // The object is still being made further up the call stack. If A needs B and B needs A, the
    // second request for A ends here instead of recursing without end.
    if (p.making)
        throw InjectError(fmt::format("{} depends on itself, requested by {}", p.name, asker.Chain()));
    p.making = true;
    Resolver inner(*this, p.name, &asker, &p.arguments);
    try {
        p.owned = p.make(inner);
    } catch (...) {
        // Cleared so that a later request tries again instead of reporting a cycle.
        p.making = false;
        throw;
    }
    p.making = false;
    p.object = p.owned.get();
    // Reached only after make returns, so dependencies made on the way come first: if A needs B,
    // `made` holds B, A, and A is freed before B.
    made.push_back(&p);
    Register(p);
    return p.object;
}

void Container::Register(detail::Provider& p) {
    if (p.registered) return;
    p.registered = true;
    if (p.tickable) tickables.push_back(&p);
    if (p.disposable) disposables.push_back(&p);
}

void Container::Start() {
    // By index: a binding made here may not add bindings, but be safe against it.
    for (size_t i = 0; i < providers.size(); ++i) {
        detail::Provider& p = *providers[i];
        if (!p.tickable && !p.disposable) continue;
        try {
            Resolver r(*this, fmt::format("the start of {}", name));
            Obtain(p, r);
        } catch (...) {
            Log::Exception(fmt::format("making {}", p.name));
        }
    }
}

void Container::Tick() {
    // The size is read afresh each round, so an object registered during a Tick gets its first
    // Tick in this same pass.
    for (size_t i = 0; i < tickables.size(); ++i) {
        detail::Provider& p = *tickables[i];
        if (p.Dead()) continue;
        try {
            p.tickable(p.object)->Tick();
        } catch (...) {
            Log::Exception(fmt::format("Tick of {}", p.name));
        }
    }
}

void Container::Dispose() {
    if (disposed) return;
    // Set before the calls, so a Dispose that leads back here returns at once.
    disposed = true;
    tickables.clear();
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
        detail::Provider& p = **it;
        if (p.Dead()) continue;
        try {
            p.disposable(p.object)->Dispose();
        } catch (...) {
            Log::Exception(fmt::format("Dispose of {}", p.name));
        }
    }
    disposables.clear();
}

void Container::Inject(Object& root) {
    if (auto* context = root.Get<ObjectContext>()) {
        if (!context->IsBuilt()) context->Build(*this);
        // The context's own container comes back through here with the same root; the addresses
        // are then equal and it goes on to the components instead of calling itself again.
        if (context->IsBuilt() && &context->GetContainer() != this) {
            context->GetContainer().Inject(root);
            return;
        }
    }
    for (const auto& component : root.Components()) {
        auto* target = dynamic_cast<Injectable*>(component.get());
        if (!target || target->injected || component->IsDestroyed()) continue;
        // Marked before the call, so a component whose Inject throws is logged once and not tried
        // again.
        target->injected = true;
        Resolver r(*this, component->DebugName());
        try {
            target->Inject(r);
        } catch (...) {
            Log::Exception(fmt::format("injecting {}", component->DebugName()));
        }
    }
    for (size_t i = 0; i < root.ChildCount(); ++i) Inject(root.Child(i));
}

Object& Container::Instantiate(std::string_view templateName, const Placement& placement) {
    World* w = GetWorld();
    if (!w) throw std::logic_error(fmt::format("{} has no world to build \"{}\" in", name, templateName));
    // Waking waits for the end of this scope, after the injection.
    World::BuildScope scope(*w);
    Object& root = w->Instantiate(templateName, placement);
    // Components injected here are marked, so a later pass over the same root from another
    // container leaves them as they are.
    Inject(root);
    return root;
}

Object& Container::Instantiate(std::string_view templateName) {
    return Instantiate(templateName, Placement{});
}

}  // namespace engine
