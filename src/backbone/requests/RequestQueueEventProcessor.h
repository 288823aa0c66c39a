#pragma once

#include "base/Event.h"
#include "base/Ticks.h"
#include "engine/scene/Component.h"

class Config;
class GenericMessageBoxScreen;
class GenericStatusMessage;
class Gui;
class IGameDefinitions;
class ILocalization;
class RequestQueue;
class SharedTime;
class StorageException;
struct DataCollection;
struct GenericMessageBoxDef;
struct Response;

// Tells the player what goes wrong between the game and its backend. The first fatal event opens a box and
// freezes the request queue until the game restarts; later ones are only logged. It also offers to retry
// while the backend cannot be reached, and counts down to an announced maintenance. In every mode, local too,
// it tells the player when progress cannot be saved, and when it can be again. Should saving first fail as
// the game quits, the window stays open with the notice until the player quits once more.
class RequestQueueEventProcessor : public Component {
public:
    // Raised with the text of every critical error of the shared logic or the store.
    static inline GlobalEvent<const std::string&> OnSharedLogicExceptionEvent;

    // Where the box about an outdated game sends the player.
    std::string IosMarketUrl;
    std::string AndroidMarketUrl;

    bool CriticalError() const { return _criticalError; }
    virtual std::string MarketUri() const { return PlatformMarketUri(); }
    virtual std::string PlatformMarketUri() const;

    // Fetches the server's definitions and logs an error for each table that differs from the game's.
    void RequestServerDefs();
    void ShowOldVersionDialog();
    void TryShowMaintenanceMessagebox();

    static constexpr auto Fields(auto field) {
        using S = RequestQueueEventProcessor;
        return std::tuple{field("IosMarketUrl", &S::IosMarketUrl),
                          field("AndroidMarketUrl", &S::AndroidMarketUrl)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = RequestQueueEventProcessor;
        return std::tuple{field("_requestQueue", &S::_requestQueue),
                          field("_localization", &S::_localization),
                          field("_config", &S::_config),
                          field("_gui", &S::_gui),
                          field("_sharedTime", &S::_sharedTime),
                          field("_definitions", &S::_definitions)};
    }

protected:
    void OnStart() override;

    virtual void OnSharedLogicException(const std::string& message);
    virtual void ShowWrongSessionMessagebox(std::string_view code = "");
    virtual void ShowIvalidReceiptMessagebox(const std::string& message);
    virtual void ShowBannedMessage(const std::string& reason);
    virtual void ShowDefaultCriticalServerError(const std::string& message);
    virtual void ShowMaintenanceMessagebox();
    virtual void ShowNoResponse(const std::exception& error);
    virtual void HashCheckMismatch(const std::string& debugInfo);
    virtual void ShowOldVersionAndroid();
    virtual void ShowOldVersionIos();
    virtual void ShowConnectionProblem();
    virtual void ShowDefenitionsUpdatedMessage();
    virtual void CloseConnectionProblemMessage();
    virtual void TryShowStatusMessage();
    virtual void HideStatusMessage();
    virtual void UpdateStatusMessageText(const std::string& message);

private:
    void OnFrame() override;

    void OnFailedRequest(const Response* response, const std::exception& error);
    void OnConnectionProblem();
    void OnConnectionRestored(const Response& response, const DataCollection& collection);
    void OnDefinitionsUpdated();
    void CompareDefinitions(const DataCollection& collection) const;
    void OnSaveFailed(const StorageException& error);
    void OnSaveRestored();

    // True for the first fatal event of the process only.
    bool EnterCriticalState();
    void ShowVerdict(const Response& response, const std::string& message);
    void ShowOldVersion(std::string_view descriptionKey);
    TimeSpan TimeToMaintenance() const;
    std::string Text(std::string_view key) const;
    // A box that no button hides, with the caption of that key.
    GenericMessageBoxDef Notice(std::string_view captionKey, std::string description) const;
    void ShowFinalNotice(std::string_view captionKey, std::string description) const;
    // In place of the notice about saving that is on the screen, if there is one. Its button closes it, or
    // quits the game.
    void ShowSaveNotice(std::string_view captionKey, std::string_view descriptionKey, bool okQuits = false);
    void CloseSaveNotice();

    Ref<RequestQueue> _requestQueue;
    Ref<ILocalization> _localization;
    Ref<const Config> _config;
    Ref<Gui> _gui;
    Ref<SharedTime> _sharedTime;
    Ref<IGameDefinitions> _definitions;

    Ref<GenericMessageBoxScreen> _connectionProblemMessageBox;
    Ref<GenericMessageBoxScreen> _saveNotice;
    Ref<GenericStatusMessage> _statusMessage;
    std::optional<DateTime> _maintenanceBeginTimestamp;
    bool _criticalError = false;
};
