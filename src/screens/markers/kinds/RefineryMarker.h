#pragma once

#include "screens/markers/MarkerWidget.h"

class AssetsContainer;
class Button;
class Definitions;
class DesignContainer;
class IconWidget;
class Image;
class Refinery;

// One order of a refinery.
struct RefineryMarkerData : MarkerData {
    std::string iconKeyResource;
    int countResource = 0;
    std::string iconKeyProduct;
    int countProduct = 0;
    bool enoughResource = false;
    std::function<void()> onButtonClick;
};

// Shows what an order takes and gives, and a button when the hero can pay for it.
class RefineryMarkerWidget final : public MarkerWidgetOf<RefineryMarkerData> {
public:
    bool ClearsTheFight() const override { return true; }

    static constexpr auto Fields(auto field) {
        using S = RefineryMarkerWidget;
        return std::tuple{field("_IconResource", &S::_iconResource), field("_IconProduct", &S::_iconProduct),
                          field("_ArrowImage", &S::_arrowImage), field("_Button", &S::_button)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = RefineryMarkerWidget;
        return std::tuple{field("_Design", &S::_design), field("_Assets", &S::_assets)};
    }

private:
    void OnCreate() override;
    void HandleData(const RefineryMarkerData& data) override;
    void ShowItem(const IconWidget& icon, const std::string& iconKey, int count) const;

    std::shared_ptr<DesignContainer> _design;
    std::shared_ptr<AssetsContainer> _assets;
    Ref<IconWidget> _iconResource;
    Ref<IconWidget> _iconProduct;
    Ref<Image> _arrowImage;
    Ref<Button> _button;
};

// Shows a refinery's order while it is in the hero's focus.
class RefineryMarkerProvider final : public MarkerProviderOf<RefineryMarkerWidget, RefineryMarkerData> {
public:
    bool GetVisibility() const override;

    static constexpr auto Fields(auto field) {
        using S = RefineryMarkerProvider;
        return std::tuple{field("refinery", &S::_refinery), field("widgetPosition", &S::_widgetPosition)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Definitions", &RefineryMarkerProvider::_definitions)};
    }

private:
    void OnCreate() override;
    void RefreshData(RefineryMarkerData& data) override;
    // Empty, which stands for the default icon, when there is no such item.
    std::string IconKeyOf(const std::string& itemId) const;

    std::shared_ptr<Definitions> _definitions;
    Ref<Refinery> _refinery;
    glm::vec3 _widgetPosition{0, 2, 0};
};
