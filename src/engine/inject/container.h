#pragma once

#include <fmt/format.h>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"
#include "engine/inject/disposable.h"
#include "engine/inject/tickable.h"

namespace engine {

class Container;
class Object;
class Resolver;
class World;
struct Placement;

/// A request the container cannot answer: an unbound type, a binding without a source, a destroyed
/// instance, a cycle. The message names the type and the chain of who asked for it.
struct InjectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a class made by the container takes in its constructor, in order. Each parameter is resolved
/// from the construction's arguments (WithArguments, matched by exact type) or else from the container:
/// `T&` and `const T&` must be bound, `T*` is nullptr when unbound, `T` is a copy. `Container&` is the
/// container that holds the binding (to make more things later, such as levels).
///
///     class CameraShaker final : public IDisposable {
///     public:
///         using Dependencies = Needs<Camera&, const ShakeSettings&>;
///         CameraShaker(Camera& camera, const ShakeSettings& settings);
///         ...
///     };
///
/// A class without `Dependencies` is made from a constructor taking `Resolver&` when it has one (to ask
/// for things as it goes), else from its default constructor.
template <class... Parameters>
struct Needs {};

namespace detail {

/// One argument given with WithArguments, kept as the address of an object of type `type`.
struct Argument {
    std::type_index type;
    void* address;
    std::shared_ptr<void> storage;  ///< Owns a copied value.
};

template <class A>
Argument MakeArgument(A&& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        auto s = std::make_shared<std::string>(a);
        return {typeid(std::string), s.get(), s};
    } else if constexpr (std::is_pointer_v<D>) {
        using U = std::remove_cv_t<std::remove_pointer_t<D>>;
        return {typeid(U), const_cast<U*>(a), nullptr};
    } else if constexpr (requires {
                             typename D::type;
                             requires std::is_same_v<D, std::reference_wrapper<typename D::type>>;
                         }) {
        using U = std::remove_cv_t<typename D::type>;
        return {typeid(U), const_cast<U*>(&a.get()), nullptr};
    } else {
        auto s = std::make_shared<D>(std::forward<A>(a));
        return {typeid(D), s.get(), s};
    }
}

/// Where the object of one binding comes from; shared by every contract it is bound under.
struct Provider {
    enum class Source { None, Instance, Single };

    Container* owner = nullptr;
    std::string name;  ///< Of the concrete type.
    Source source = Source::None;
    void* object = nullptr;       ///< The concrete object, once there.
    std::shared_ptr<void> owned;  ///< What the container made.
    LifeWatch life;               ///< For instances with a Watch(): they may end before the container.
    bool watched = false;
    std::function<std::shared_ptr<void>(Resolver&)> make;
    std::vector<Argument> arguments;
    ITickable* (*tickable)(void*) = nullptr;  ///< Set when the container drives its Tick.
    IDisposable* (*disposable)(void*) = nullptr;
    bool making = false;
    bool registered = false;  ///< In the tick and dispose lists.

    [[nodiscard]] bool Dead() const { return watched && !life.Alive(); }
};

struct Contract {
    Provider* provider = nullptr;
    void* (*cast)(void*) = nullptr;  ///< From the concrete object to the contract's type.
    std::string name;
};

template <class C, class U>
void* UpCast(void* p) {
    return static_cast<C*>(static_cast<U*>(p));
}

template <class C, class U>
C* UpCastTo(void* p) {
    return static_cast<C*>(static_cast<U*>(p));
}

template <class T>
std::unique_ptr<T> Construct(Resolver& r);

}  // namespace detail

/// How a class being built or a component being injected asks for what it needs. It answers from the
/// construction's arguments first, then from the container and its parents.
class Resolver {
public:
    Resolver(Container& container, std::string requester, const Resolver* outer = nullptr,
             std::vector<detail::Argument>* arguments = nullptr);

    /// The bound T; throws InjectError naming T and the chain of requesters when nothing binds it.
    template <class T>
    T& Get();
    /// The bound T, or nullptr.
    template <class T>
    T* TryGet();

    [[nodiscard]] Container& GetContainer() const { return container; }
    /// "CheckpointLoader, for Level/LevelSwitcher": who asked, and for whom.
    [[nodiscard]] std::string Chain() const;

private:
    template <class T>
    T* TakeArgument();

    Container& container;
    std::string requester;
    const Resolver* outer;
    std::vector<detail::Argument>* arguments;
    std::vector<bool> used;
};

/// The fluent form of one binding, returned by Container::Bind and its kin. A binding needs a source:
/// FromInstance or AsSingle.
template <class T>
class BindingBuilder {
public:
    BindingBuilder(Container& c, detail::Provider& p, std::type_index contract)
        : container(&c), provider(&p), contract(contract) {}

    /// Resolves to `instance`, which the container does not own. An instance with a Watch() (a
    /// component) that has been destroyed is refused, and is no longer ticked or disposed.
    BindingBuilder& FromInstance(T& instance) {
        provider->source = detail::Provider::Source::Instance;
        provider->object = static_cast<void*>(&instance);
        if constexpr (requires { instance.Watch(); }) {
            provider->life = instance.Watch();
            provider->watched = true;
        }
        return *this;
    }
    /// The container makes one T on the first request (or when it starts, for ticked and disposed
    /// bindings), resolving its constructor's parameters (see Needs), and owns it.
    BindingBuilder& AsSingle() {
        static_assert(!std::is_abstract_v<T>, "an interface needs an implementation: Bind<I>().To<Impl>()");
        provider->source = detail::Provider::Source::Single;
        provider->make = [](Resolver& r) -> std::shared_ptr<void> { return detail::Construct<T>(r); };
        return *this;
    }
    /// Extra constructor arguments, matched to parameters by exact type (before the container is asked).
    /// Values are copied; pass a pointer or std::ref for an object to be used as it is.
    template <class... A>
    BindingBuilder& WithArguments(A&&... arguments) {
        (provider->arguments.push_back(detail::MakeArgument(std::forward<A>(arguments))), ...);
        return *this;
    }
    /// Makes an implementation U for the contract T: Bind<ILevelStates>().To<GuideLevelStates>().AsSingle().
    template <class U>
    requires std::derived_from<U, T> BindingBuilder<U> To();

private:
    Container* container;
    detail::Provider* provider;
    std::type_index contract;
};

/// A dependency-injection container: bindings from a type (a contract) to where its object comes from,
/// with a parent it falls back to. Contexts own containers (ApplicationContext, SceneContext,
/// ObjectContext) and run their installers into them; code rarely makes one by hand except in tests.
///
///     c.Bind<Camera>().FromInstance(camera);                           // an existing object
///     c.BindInstance(settings);                                        // the same, by its own type
///     c.Bind<LevelSwitcher>().AsSingle().WithArguments(switcherSettings);
///     c.BindInterfacesAndSelfTo<CheckpointLoader, ICheckpoints>().AsSingle();  // + IDisposable driven
///
/// BindInterfacesAndSelfTo binds the class under its own type and the listed interfaces; when the class
/// is an ITickable the container's Tick calls it once a frame, and when it is an IDisposable the
/// container's Dispose (at the end of the context) calls it. Such bindings are made when the container
/// starts; others on their first request. A binding in a container shadows one in its parents.
class Container {
public:
    explicit Container(Container* parent = nullptr, std::string name = "a container");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T>
    BindingBuilder<T> Bind() {
        detail::Provider& p = NewProvider(TypeName<T>());
        AddContract(typeid(T), TypeName<T>(), p, &detail::UpCast<T, T>);
        return BindingBuilder<T>(*this, p, typeid(T));
    }
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesAndSelfTo() {
        static_assert((std::derived_from<T, Interfaces> && ...), "each listed interface must be a base of T");
        detail::Provider& p = NewProvider(TypeName<T>());
        AddContract(typeid(T), TypeName<T>(), p, &detail::UpCast<T, T>);
        (AddContract(typeid(Interfaces), TypeName<Interfaces>(), p, &detail::UpCast<Interfaces, T>), ...);
        if constexpr (std::derived_from<T, ITickable>) p.tickable = &detail::UpCastTo<ITickable, T>;
        if constexpr (std::derived_from<T, IDisposable>) p.disposable = &detail::UpCastTo<IDisposable, T>;
        return BindingBuilder<T>(*this, p, typeid(T));
    }
    /// Bind<T>().FromInstance(instance), T taken from the argument.
    template <class T>
    BindingBuilder<T> BindInstance(T& instance) {
        return Bind<T>().FromInstance(instance);
    }

    /// The bound T (throws InjectError when nothing here or in the parents binds it).
    template <class T>
    T& Resolve(std::string requester = "a direct request");
    template <class T>
    T* TryResolve();
    [[nodiscard]] bool HasBinding(std::type_index type) const;
    template <class T>
    [[nodiscard]] bool HasBinding() const {
        return HasBinding(typeid(T));
    }
    /// Makes a T that is not bound (the caller owns it), resolving its constructor like AsSingle.
    template <class T, class... A>
    std::unique_ptr<T> Create(A&&... arguments);

    /// Injects every Injectable component of `root` and its subtree (inactive ones too) that has not
    /// been injected yet. An object carrying an ObjectContext is injected, with its subtree, from that
    /// context's container, which is built here (under this one) the first time. A failure is logged
    /// with the component's name and the others go on.
    void Inject(Object& root);
    /// Builds an instance of a template, injects it from this container, then wakes it.
    Object& Instantiate(std::string_view templateName, const Placement& placement);
    Object& Instantiate(std::string_view templateName);

    /// Makes every binding that is ticked or disposed (called by contexts after their installers).
    void Start();
    /// Calls Tick of the ticked bindings, in the order they were made.
    void Tick();
    /// Calls Dispose of the disposed bindings, newest first; once. The destructor does it if needed.
    void Dispose();

    [[nodiscard]] Container* Parent() const { return parent; }
    [[nodiscard]] const std::string& Name() const { return name; }
    /// The world that Instantiate builds in (the parent's when unset).
    [[nodiscard]] World* GetWorld() const;
    void SetWorld(World* w) { world = w; }

private:
    friend class Resolver;
    template <class>
    friend class BindingBuilder;

    detail::Provider& NewProvider(std::string typeName);
    void AddContract(std::type_index type, std::string typeName, detail::Provider& p, void* (*cast)(void*));
    /// The contract for `type` here or in a parent, with the container that holds it.
    std::pair<Container*, detail::Contract*> Find(std::type_index type);
    /// The provider's object, made now if it must be.
    void* Obtain(detail::Provider& p, const Resolver& asker);
    void Register(detail::Provider& p);

    Container* parent;
    std::string name;
    World* world = nullptr;
    std::vector<std::unique_ptr<detail::Provider>> providers;
    std::unordered_map<std::type_index, detail::Contract> contracts;
    std::vector<detail::Provider*> made;  ///< In the order they were made.
    std::vector<detail::Provider*> tickables;
    std::vector<detail::Provider*> disposables;
    bool disposed = false;
};

// --- templates ---------------------------------------------------------------------------------------

namespace detail {

template <class T>
concept DeclaresDependencies = requires {
    typename T::Dependencies;
};

template <class P>
decltype(auto) Fetch(Resolver& r) {
    if constexpr (std::is_pointer_v<P>) {
        return r.TryGet<std::remove_cv_t<std::remove_pointer_t<P>>>();
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return static_cast<P>(r.Get<std::remove_cvref_t<P>>());
    } else {
        return std::remove_cvref_t<P>(r.Get<std::remove_cvref_t<P>>());
    }
}

template <class T, class... P>
std::unique_ptr<T> ConstructWith(Resolver& r, Needs<P...>*) {
    // Braces resolve the parameters left to right, so what they make is made in that order.
    std::tuple<P...> values{Fetch<P>(r)...};
    return std::apply([](auto&&... v) { return std::make_unique<T>(std::forward<decltype(v)>(v)...); },
                      std::move(values));
}

template <class T>
std::unique_ptr<T> Construct(Resolver& r) {
    if constexpr (DeclaresDependencies<T>) {
        return ConstructWith<T>(r, static_cast<typename T::Dependencies*>(nullptr));
    } else if constexpr (std::is_constructible_v<T, Resolver&>) {
        return std::make_unique<T>(r);
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "declare the constructor's parameters: using Dependencies = Needs<...>;");
        return std::make_unique<T>();
    }
}

}  // namespace detail

template <class T>
T* Resolver::TakeArgument() {
    if (!arguments) return nullptr;
    if (used.size() < arguments->size()) used.resize(arguments->size(), false);
    for (size_t i = 0; i < arguments->size(); ++i) {
        if (used[i] || (*arguments)[i].type != std::type_index(typeid(T))) continue;
        used[i] = true;
        return static_cast<T*>((*arguments)[i].address);
    }
    return nullptr;
}

template <class T>
T* Resolver::TryGet() {
    if constexpr (std::is_same_v<T, Container>) {
        return &container;
    } else {
        if (T* a = TakeArgument<T>()) return a;
        auto [holder, contract] = container.Find(typeid(T));
        if (!contract) return nullptr;
        return static_cast<T*>(contract->cast(holder->Obtain(*contract->provider, *this)));
    }
}

template <class T>
T& Resolver::Get() {
    if (T* found = TryGet<T>()) return *found;
    throw InjectError(fmt::format("No binding for {}, requested by {}, in {} or its parents", TypeName<T>(),
                                  Chain(), container.Name()));
}

template <class T>
template <class U>
requires std::derived_from<U, T> BindingBuilder<U> BindingBuilder<T>::To() {
    container->contracts.at(contract).cast = &detail::UpCast<T, U>;
    provider->name = TypeName<U>();
    return BindingBuilder<U>(*container, *provider, contract);
}

template <class T>
T& Container::Resolve(std::string requester) {
    Resolver r(*this, std::move(requester));
    return r.Get<T>();
}

template <class T>
T* Container::TryResolve() {
    Resolver r(*this, "a direct request");
    return r.TryGet<T>();
}

template <class T, class... A>
std::unique_ptr<T> Container::Create(A&&... arguments) {
    std::vector<detail::Argument> given;
    (given.push_back(detail::MakeArgument(std::forward<A>(arguments))), ...);
    Resolver r(*this, TypeName<T>(), nullptr, &given);
    return detail::Construct<T>(r);
}

}  // namespace engine
