/*
 * Turns events from the request queue, the saving of commands and the shared logic into message
 * boxes. OnStart makes the subscriptions; a fatal event must then pass EnterCriticalState, which
 * freezes the queue and lets one caller through to show its box. Connection trouble and notices
 * about saving bypass that gate, because play can continue. A completed answer may also carry the
 * time of a coming maintenance, which OnFrame turns into a countdown and finally into a fatal box.
 * The boxes that may have to be closed from code are held in fields, and a null field means that
 * none is open.
 */
#include "backbone/requests/RequestQueueEventProcessor.h"

#include "backbone/Config.h"
#include "backbone/commands/CommandProcessor.h"
#include "backbone/requests/GenericStatusMessage.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/requests/SharedTime.h"
#include "backbone/storage/IStorage.h"
#include "base/Format.h"
#include "base/JsonFields.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/Application.h"
#include "engine/platform/Device.h"
#include "formats/MessagePack.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"
#include "utils/text/FormatTime.h"

namespace {

constexpr std::string_view ServerErrorCaption = "SystemServerErrorProcessingRequest";

// Decides both the store link and the wording of the box about an old version. Each platform other
// than IPhone gets the Android variant.
constexpr bool IsIos() {
    return Device::Runtime() == RuntimePlatform::IPhone;
}

// The answer as JSON, without the two fields that would let a reader of the log pose as the player.
std::string JsonOf(const Response* response) {
    // A request that failed without an answer has no response, and is logged as null.
    if (!response)
        return "null";
    JsonWriter writer;
    writer.BeginObject();
    ForEachField<Response>([&](const auto& field) {
        if (field.Name == "Token" || field.Name == "SessionId")
            return;
        writer.Key(field.Name);
        WriteJson(writer, response->*field.Member);
    });
    writer.EndObject();
    return writer.Text();
}

std::string JsonOf(const std::exception& error) {
    return ToJson(OrderedMap<std::string, std::string>{{"Message", error.what()}});
}

} // namespace

std::string RequestQueueEventProcessor::PlatformMarketUri() const {
    return IsIos() ? IosMarketUrl : AndroidMarketUrl;
}

void RequestQueueEventProcessor::RequestServerDefs() {
    // CompareDefinitions dereferences _definitions without a test, so nothing is sent when it is
    // missing.
    if (!_definitions) {
        Log::Error("Please register IGameDefinitions in ContainerHolder.Container. Use something like that: "
                   "container.RegisterCustom<IGameDefinitions>(() => "
                   "container.Resolve<DefinitionsContainer>().Defs);");
        return;
    }
    // The answer comes later, so the callback holds a Ref and tests it before use instead of
    // relying on a bare this.
    const auto compare = [self = Ref<RequestQueueEventProcessor>(this)](const Response&,
                                                                        const DataCollection& answer) {
        if (self)
            self->CompareDefinitions(answer);
    };
    _requestQueue->SendRequest("DefsRequest", {.DefsRequest = DefsRequest()}, compare);
}

void RequestQueueEventProcessor::ShowOldVersionDialog() {
    if (IsIos())
        ShowOldVersionIos();
    else
        ShowOldVersionAndroid();
}

void RequestQueueEventProcessor::TryShowMaintenanceMessagebox() {
    // OnFrame calls this repeatedly once the maintenance has begun; the gate keeps it to a single
    // box.
    if (EnterCriticalState())
        ShowMaintenanceMessagebox();
}

void RequestQueueEventProcessor::OnStart() {
    using Self = RequestQueueEventProcessor;
    // Has to come first, since the lines below already use _config and _requestQueue.
    BuildUp(this);
    CommandProcessor& processor = CommandProcessor::Instance();
    // Both subscriptions stand before the early return; below it, local mode would lose its
    // notices about saving.
    processor.OnSaveFailed.Subscribe(this, &Self::OnSaveFailed);
    processor.OnSaveRestored.Subscribe(this, &Self::OnSaveRestored);
    // Local mode stops here, so it reacts neither to the queue's events nor to
    // OnSharedLogicExceptionEvent.
    if (_config->UseLocalState)
        return;

    _requestQueue->OnFailed.Subscribe(this, &Self::OnFailedRequest);
    _requestQueue->OnConnectionProblem.Subscribe(this, &Self::OnConnectionProblem);
    _requestQueue->OnComplete.Subscribe(this, &Self::OnConnectionRestored);
    _requestQueue->OnDefUpdate.Subscribe(this, &Self::OnDefinitionsUpdated);
    OnSharedLogicExceptionEvent.Subscribe(this, &Self::OnSharedLogicException);
}

void RequestQueueEventProcessor::OnSharedLogicException(const std::string& message) {
    if (EnterCriticalState())
        GenericMessageBoxScreen::Show(Notice("SystemErrorException", message));
}

void RequestQueueEventProcessor::ShowWrongSessionMessagebox(std::string_view code) {
    // LOST_COMMANDS and WRONG_SESSION share this text, and the code in brackets tells them apart
    // on a player's screenshot.
    ShowFinalNotice(ServerErrorCaption, fmt::format("{} ({})", Text("SystemServerErrorWrongSession"), code));
}

void RequestQueueEventProcessor::ShowIvalidReceiptMessagebox(const std::string& message) {
    ShowFinalNotice(ServerErrorCaption, message);
}

void RequestQueueEventProcessor::ShowBannedMessage(const std::string& reason) {
    const std::string text = Text(reason.empty() ? "SystemUserBannedNoReasonDesc" : "SystemUserBannedDesc");
    // The ID is joined to the pattern before formatting, while the reason goes in as an argument,
    // so braces in the reason are not read as placeholders.
    ShowFinalNotice("SystemUserBannedCaption",
                    Format(text + "\nID=" + _requestQueue->PlayerId().ToString() + ".", reason));
}

void RequestQueueEventProcessor::ShowDefaultCriticalServerError(const std::string& message) {
    // Uses Notice rather than ShowFinalNotice, so CantClose keeps its default here.
    GenericMessageBoxScreen::Show(Notice(ServerErrorCaption, message));
}

void RequestQueueEventProcessor::ShowMaintenanceMessagebox() {
    ShowFinalNotice("SystemServerMaintenanceCaption", Text("SystemServerMaintenanceDescription"));
}

void RequestQueueEventProcessor::ShowNoResponse(const std::exception& error) {
    GenericMessageBoxScreen::Show(Notice("SystemErrorNoServerResponse", error.what()));
}

void RequestQueueEventProcessor::HashCheckMismatch(const std::string& debugInfo) {
    // Parsing serves only the log. An answer without DebugInfo arrives here as an empty string,
    // and a JsonError from it must not keep the box below from showing.
    try {
        const auto info = FromJson<HashMismatchInfo>(JsonDocument(debugInfo, "DebugInfo").Root());
        Log::Info("Server state: {}", info.Server.value_or(""));
        Log::Info("Client state: {}", info.Client.value_or(""));
    } catch (const JsonError&) {
        // The player has to be told, whatever the server sent for the developers.
    }
    ShowFinalNotice("SystemErrorHashMismatch", Text("SystemErrorHashMismatchDescription"));
}

void RequestQueueEventProcessor::ShowOldVersionAndroid() {
    ShowOldVersion("SystemErrorWrongVersionAndroid");
}

void RequestQueueEventProcessor::ShowOldVersionIos() {
    ShowOldVersion("SystemErrorWrongVersionIos");
}

void RequestQueueEventProcessor::ShowConnectionProblem() {
    GenericMessageBoxDef box =
        Notice("SystemConnectionProblemCaption", Text("SystemConnectionProblemDescription"));
    box.ButtonALabel = Text("SystemConnectionProblemRetry");
    // Retrying also closes the box and clears its field, so if the attempt fails, the next
    // OnConnectionProblem can open a new one.
    box.ButtonAAction = [self = Ref<RequestQueueEventProcessor>(this)] {
        self->_requestQueue->TryToConnectImmediately();
        self->CloseConnectionProblemMessage();
    };
    _connectionProblemMessageBox = GenericMessageBoxScreen::Show(box);
}

void RequestQueueEventProcessor::ShowDefenitionsUpdatedMessage() {
    // Built without Notice, so Template and AutoHide keep their defaults.
    GenericMessageBoxScreen::Show(
        GenericMessageBoxDef{.Caption = Text("SystemDefinitionsUpdateCaption"),
                             .Description = Text("SystemDefinitionsUpdateDescription")});
}

void RequestQueueEventProcessor::CloseConnectionProblemMessage() {
    // The exchange empties the field before closing. A second call then finds null and does
    // nothing, which lets OnConnectionRestored call this after every completed request.
    if (const Ref<GenericMessageBoxScreen> box = std::exchange(_connectionProblemMessageBox, nullptr))
        _gui->Close(box->Object());
}

void RequestQueueEventProcessor::TryShowStatusMessage() {
    if (!_statusMessage)
        _statusMessage = _gui->Show<GenericStatusMessage>(GuiScreenType::ConnectionStatusOverlay);
}

void RequestQueueEventProcessor::HideStatusMessage() {
    if (const Ref<GenericStatusMessage> message = std::exchange(_statusMessage, nullptr))
        _gui->Close(message->Object());
}

void RequestQueueEventProcessor::UpdateStatusMessageText(const std::string& message) {
    // Needs an open message: OnFrame calls TryShowStatusMessage just before.
    _statusMessage->SetMessage(message);
}

void RequestQueueEventProcessor::OnFrame() {
    // Empty until an answer has announced a maintenance.
    if (!_maintenanceBeginTimestamp)
        return;

    const TimeSpan timeLeft = TimeToMaintenance();
    // With the start at 12:00:00, a time of 11:58:30 leaves 90 seconds and updates the countdown,
    // while 12:00:01 leaves minus one second and ends it. This branch then runs on every frame,
    // which is harmless: the gate admits one box, and hiding a hidden message does nothing.
    if (timeLeft < TimeSpan()) {
        TryShowMaintenanceMessagebox();
        HideStatusMessage();
        return;
    }
    TryShowStatusMessage();
    UpdateStatusMessageText(Format(Text("SystemMaintenanceBeginsIn"), FormatTime::Format(timeLeft)));
}

void RequestQueueEventProcessor::OnFailedRequest(const Response* response, const std::exception& error) {
    // Logged before the gate, so that failures after the first fatal event still leave a trace.
    Log::Warning("TaskInitRequestQueue: {} {}", JsonOf(response), JsonOf(error));
    if (!EnterCriticalState())
        return;
    if (response)
        ShowVerdict(*response, error.what());
    else
        ShowNoResponse(error);
}

void RequestQueueEventProcessor::OnConnectionProblem() {
    // The queue may report trouble again while the box is open; the field keeps a second one from
    // covering it.
    if (!_connectionProblemMessageBox)
        ShowConnectionProblem();
}

void RequestQueueEventProcessor::OnConnectionRestored(const Response& response, const DataCollection&) {
    CloseConnectionProblemMessage();
    // The range is checked before a DateTime is made from the number. Zero, negative or
    // out-of-range values leave an earlier announcement and its countdown in place.
    if (response.MaintenanceTimestamp <= 0 || !DateTime::IsInRange(response.MaintenanceTimestamp))
        return;

    _maintenanceBeginTimestamp = DateTime(response.MaintenanceTimestamp);
    // A start that has already been reached, zero time left included, goes straight to the box
    // without waiting for a frame.
    if (const TimeSpan timeLeft = TimeToMaintenance(); timeLeft > TimeSpan())
        Log::Info("Maintenance begin in {}", timeLeft.ToString());
    else
        TryShowMaintenanceMessagebox();
}

void RequestQueueEventProcessor::OnDefinitionsUpdated() {
    if (EnterCriticalState())
        ShowDefenitionsUpdatedMessage();
}

void RequestQueueEventProcessor::CompareDefinitions(const DataCollection& collection) const {
    // Filled from the answer alone, so the comparison sees the server's tables and not a mix with
    // the game's own.
    Definitions onServer;
    DefinitionsUtils::UpdateDefinitions(MessagePack::Deserialize<DefsData>(collection.Data.value()),
                                        onServer);
    for (const std::string_view table : _definitions.As<Definitions>()->DifferingTables(onServer))
        Log::Error("Definitions '{}' are different on client and server", table);
}

void RequestQueueEventProcessor::OnSaveFailed(const StorageException& error) {
    // Quitting now would lose the last changes without a word. Quitting once more keeps the last good save.
    const bool isQuitting = Application::IsQuitting();
    // The state was read before the quit is held, and the same value makes the notice's button
    // quit the game instead of just closing the box.
    if (isQuitting)
        Application::HoldQuit();
    ShowSaveNotice("SystemSaveFailedCaption",
                   error.IsDiskFull() ? "SystemSaveFailedDiskFull" : "SystemSaveFailedDescription",
                   isQuitting);
}

void RequestQueueEventProcessor::OnSaveRestored() {
    // Replaces a failure notice that is still open, and with it a button that would have quit the
    // game.
    ShowSaveNotice("SystemSaveRestoredCaption", "SystemSaveRestoredDescription");
}

bool RequestQueueEventProcessor::EnterCriticalState() {
    // The exchange sets the flag and returns its former value: the first call gets false and goes
    // on to freeze the queue, later calls get true and leave. Nothing in this class clears the
    // flag.
    if (std::exchange(_criticalError, true))
        return false;
    _requestQueue->Freeze();
    return true;
}

void RequestQueueEventProcessor::ShowVerdict(const Response& response, const std::string& message) {
    using enum ResponseCode;
    // Expects the caller to have passed the gate already. The message is the text of the
    // exception; only the receipt and default cases show it, while others draw on DebugInfo or
    // fixed texts.
    switch (response.ResponseCode) {
    case HASH_CHECK_FAILED:
        return HashCheckMismatch(response.DebugInfo.value_or(""));
    case WRONG_CLIENT_VERSION:
        return ShowOldVersionDialog();
    case LOST_COMMANDS:
    case WRONG_SESSION:
        return ShowWrongSessionMessagebox(NameOf(response.ResponseCode));
    case SERVER_MAINTENANCE:
        // Calls the box directly, because TryShowMaintenanceMessagebox would find the gate taken
        // and show nothing.
        return ShowMaintenanceMessagebox();
    case IVALID_RECEIPT:
        return ShowIvalidReceiptMessagebox(message);
    case BANNED:
        return ShowBannedMessage(response.DebugInfo.value_or(""));
    default:
        return ShowDefaultCriticalServerError(message);
    }
}

void RequestQueueEventProcessor::ShowOldVersion(std::string_view descriptionKey) {
    GenericMessageBoxDef box = Notice("SystemErrorWrongVersionCaption", Text(descriptionKey));
    box.ButtonALabel = Text("SystemErrorWrongVersionUpdate");
    // The link is worked out now and copied into the action, so the button does not depend on this
    // component. It comes from PlatformMarketUri, so overriding MarketUri alone does not change
    // it.
    box.ButtonAAction = [url = PlatformMarketUri()] { Device::OpenUrl(url); };
    box.ShowIdentity = true;
    box.CantClose = true;
    GenericMessageBoxScreen::Show(box);
}

TimeSpan RequestQueueEventProcessor::TimeToMaintenance() const {
    // Requires an announced time, as the optional is dereferenced unchecked. The result turns
    // negative after the start. Counting with the shared time rather than the device's clock keeps
    // the countdown in line with the backend.
    return *_maintenanceBeginTimestamp - _sharedTime->Now();
}

std::string RequestQueueEventProcessor::Text(std::string_view key) const {
    return _localization->Get(key);
}

GenericMessageBoxDef RequestQueueEventProcessor::Notice(std::string_view captionKey,
                                                        std::string description) const {
    // The caption is a localization key but the description is finished text, so messages from
    // exceptions can be passed through as they are.
    return {.Caption = Text(captionKey),
            .Description = std::move(description),
            .Template = *GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride,
            .AutoHide = false};
}

void RequestQueueEventProcessor::ShowFinalNotice(std::string_view captionKey, std::string description) const {
    GenericMessageBoxDef box = Notice(captionKey, std::move(description));
    box.CantClose = true;
    GenericMessageBoxScreen::Show(box);
}

// Not through the critical gate: the game goes on, and so does the queue.
void RequestQueueEventProcessor::ShowSaveNotice(std::string_view captionKey, std::string_view descriptionKey,
                                                bool okQuits) {
    std::function<void()> onOk = [self = Ref<RequestQueueEventProcessor>(this)] { self->CloseSaveNotice(); };
    if (okQuits)
        onOk = [] { Application::Quit(); };
    // The old notice has to go before the field is overwritten, or no reference would be left to
    // close it with.
    CloseSaveNotice();
    _saveNotice = GenericMessageBoxScreen::Show({.Caption = Text(captionKey),
                                                 .Description = Text(descriptionKey),
                                                 .ButtonALabel = Text("common/Ok"),
                                                 .ButtonAAction = std::move(onOk),
                                                 .AutoHide = false});
}

void RequestQueueEventProcessor::CloseSaveNotice() {
    if (const Ref<GenericMessageBoxScreen> box = std::exchange(_saveNotice, nullptr))
        _gui->Close(box->Object());
}
