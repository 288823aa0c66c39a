#pragma once

#include "engine/maths/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/MethodCall.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Whether a search goes into inactive children.
enum class Search { ActiveOnly, IncludeInactive };

// What an object keeps when it gets a new parent: its place in the world, or its local values.
enum class Keep { World, Local };

// A node of the scene: a name, a transform, ordered children and components. Scene.h makes and
// destroys them. A plain pointer to an object or a component is good until the end of the frame;
// whatever lasts longer holds a Ref.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by '/'.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // Differs from an earlier reading whenever any object's layer has since been set, or any object has been
    // given another parent: what an object's layer and those of its parents decide holds for as long as this
    // does.
    static uint32_t LayersStamp();

    // The object's own flag. It takes part in the game only when all its parents are active too.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    // The components have their callbacks before this returns.
    void SetActive(bool active);

    // True from the call of Destroy on this object or a parent.
    bool IsBeingDestroyed() const { return _isDoomedInHierarchy; }
    // False for a loaded template, which is never active and only serves to be copied.
    bool IsInScene() const { return _isInScene; }

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    // Becomes the last child, or with null the last root of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    // Loop over a copy if the loop may add, move or at once destroy children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject& AddChild(std::string name);
    bool IsSelfOrChildOf(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    // An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // By a path of direct children, as in "Body/Head".
    SceneObject* FindChild(std::string_view path) const;
    // The same, but each name may lie at any depth below the one before; the shallowest counts.
    SceneObject* FindDescendant(std::string_view path) const;

    // Transform

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(glm::vec3 position) {
        _localPosition = position;
        MarkMoved();
    }
    void SetLocalRotation(glm::quat rotation) {
        _localRotation = rotation;
        MarkMoved();
    }
    void SetLocalScale(glm::vec3 scale) {
        _localScale = scale;
        MarkMoved();
    }
    void SetLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
        _localPosition = position;
        _localRotation = rotation;
        _localScale = scale;
        MarkMoved();
    }

    glm::vec3 Position() const { return WorldMatrix()[3]; }
    glm::quat Rotation() const { return World().Rotation; }
    // The product of the scales from the root down; exact unless a stretched parent is also turned.
    glm::vec3 WorldScale() const { return World().Scale; }
    const glm::mat4& WorldMatrix() const { return World().Matrix; }
    // Position() to the bit, worked out from the local position and the parent's world, so that this
    // object's own world is neither fetched nor worked out: for a walk over many objects of which only the
    // place is wanted, or for an object about to be moved, whose world would be worked out for nothing.
    glm::vec3 PositionFromParent() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void LookAt(glm::vec3 point) { SetRotation(LookRotation(point - Position())); }

    glm::vec3 Forward() const { return Rotation() * Axis::Forward; }
    glm::vec3 Right() const { return Rotation() * Axis::Right; }
    glm::vec3 Up() const { return Rotation() * Axis::Up; }
    glm::vec3 TransformPoint(glm::vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Differs from an earlier reading whenever this object or a parent has been moved since.
    uint32_t TransformStamp() const {
        World();
        return _worldStamp;
    }
    // Differs from an earlier reading whenever an object or a component has since been added to this subtree,
    // taken from it or moved into or out of it; what is gathered from a subtree holds for as long as this
    // does.
    uint32_t ContentsStamp() const { return _contentsStamp; }

    // Components. Any T may be an interface; searches go depth first, starting with this object.

    const std::vector<Component*>& Components() const { return _components; }

    // On an active object the component has its OnCreate and OnEnable before this returns.
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <typename T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

    template <typename T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, search));
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        return Only<T>(_components);
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Only<T>(ComponentsInChildren(search));
    }

    std::vector<Component*> ComponentsInChildren(Search search) const;

    // Calls the method of this name on each component that offers one, and tells whether any did.
    bool CallMethod(std::string_view name, const MethodArgument& argument = {});
    bool HasMethod(std::string_view name) const;

    // Those of the components that are a T.
    template <typename T>
    static std::vector<T*> Only(const std::vector<Component*>& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
        return matches;
    }

private:
    friend class SceneGraph;

    struct WorldTransform {
        glm::mat4 Matrix{1};
        glm::quat Rotation = NoRotation;
        glm::vec3 Scale{1};
    };

    template <typename T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component);
    }

    const WorldTransform& World() const {
        if (!IsWorldCurrent())
            RefreshWorld();
        return _world;
    }
    // Whether the world transform worked out last still holds: nothing above has been moved since, as the
    // stamp that each object keeps of its parent's tells. Asking up the parents, rather than marking all
    // below a moved object, leaves alone the many parts that no one asks of in a frame.
    bool IsWorldCurrent() const {
        for (const SceneObject* object = this;; object = object->_parent) {
            if (object->_isWorldStale)
                return false;
            if (!object->_parent)
                return true;
            if (object->_parentWorldStamp != object->_parent->_worldStamp)
                return false;
        }
    }
    void RefreshWorld() const;
    void MarkMoved() { _isWorldStale = true; }
    // Tells this object, and each object that it lies in, that its contents have changed.
    void MarkReshaped();

    std::vector<SceneObject*>* Siblings() const;
    Component* FindComponent(bool (*matches)(Component*), Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;

    // Works out anew what this subtree inherits, and gathers the components whose activity changed.
    void Inherit(std::vector<Component*>& affected);
    void Refresh();

    bool _isActive = true;
    bool _isInScene = false;
    bool _isPersistent = false;
    bool _isDoomed = false;
    bool _isDoomedInHierarchy = false;
    bool _isDying = false;
    // Children and components are owned. They are plain pointers so that the lists can be handed out.
    std::vector<SceneObject*> _children;

    // What is read and written of an object in every frame lies on one line of the cache, apart from the
    // rest: the animation poses every part of every model, and the physics reads the stamp and the layer of
    // each collider's object in every step. With hundreds of models about, each would otherwise fetch two
    // or three lines from far memory. Whether it is active in the hierarchy is asked beside its pose, as by
    // a measure of a marker's parts.
    alignas(64) glm::vec3 _localPosition{0};
    glm::quat _localRotation = NoRotation;
    glm::vec3 _localScale{1};
    mutable bool _isWorldStale = true; // since the local pose or the parent was last set
    uint8_t _layer = 0;
    bool _isActiveInHierarchy = false;
    mutable uint32_t _worldStamp = 0;
    mutable uint32_t _parentWorldStamp = 0; // the parent's when this one's world was worked out
    uint32_t _contentsStamp = 0;
    SceneObject* _parent = nullptr;

    std::string _name;
    std::string _tag;
    std::vector<Component*> _components;
    mutable WorldTransform _world;
};
