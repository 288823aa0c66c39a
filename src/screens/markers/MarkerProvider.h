#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <typeindex>

class MarkerService;

// What a marker shows. Each kind of marker adds its own fields.
struct MarkerData {
    virtual ~MarkerData() = default;

    glm::vec3 WorldPosition{0};
};

// The half of a marker that sits in the world: it decides whether the marker is seen, and what it says.
// While it is visible the marker canvas lends it a widget. Kinds derive from MarkerProviderOf.
class MarkerProvider : public Component {
public:
    Event<MarkerProvider&> OnVisibilityChanged;

    // Null when the container has none.
    static MarkerService* GetCachedMarkerService();

    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    virtual void UpdateProvider() { SetVisible(GetVisibility()); }

    virtual std::type_index RequiredMarkerType() const = 0;
    // Always the same record, filled anew. It is shared so that a widget can fade out after the provider is
    // gone.
    virtual std::shared_ptr<const MarkerData> GetMarkerData() = 0;
    virtual bool GetVisibility() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // What the marker is about: a T on this object or above it. Null, with a message, when there is none.
    template <typename T>
    T* FindSubject() const {
        T* subject = Object().GetComponentInParent<T>();
        if (!subject)
            ReportMissingSubject();
        return subject;
    }

private:
    void ReportMissingSubject() const;

    bool _visible = false;
};

// A provider whose record is a D, shown by a widget of the class W.
template <typename W, std::derived_from<MarkerData> D>
class MarkerProviderOf : public MarkerProvider {
public:
    std::type_index RequiredMarkerType() const final { return typeid(W); }

    std::shared_ptr<const MarkerData> GetMarkerData() final {
        RefreshData(*_data);
        return _data;
    }

protected:
    virtual void RefreshData(D& data) { data.WorldPosition = Object().Position(); }

    D& Data() { return *_data; }

private:
    std::shared_ptr<D> _data = std::make_shared<D>();
};
