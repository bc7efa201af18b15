/*
 * Moves a save between devices through catalog items titled with a pass code. Publish uploads the
 * file, if it has data, and then creates the item that points at it; Search finds the item by its
 * code and downloads the content. A takeover is recorded by publishing a second item, titled with
 * the code plus ConsumedSuffix, which Search reports as ConsumedError. Requests use the origin and
 * session of the shared connection, and their failures come back as values: an Error text, false,
 * an empty optional or a ReplaceOutcome.
 */
#include "services/server/BackupUtility.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "services/server/PassCodeGenerator.h"

namespace Korvane::Scripts::Utility::Server {

using nlohmann::json;

namespace {

json ContentsOf(const std::vector<BackupUtility::UGCFile>& files) {
    // Started as an array so that no files give [], where a default json would be sent as null.
    // The marker from ConsumeBackup is sent this way.
    json contents = json::array();
    for (const auto& file : files) contents.push_back({{"id", file.Id}, {"url", file.Url}});
    return contents;
}

// The requests are built outside the coroutines: the compiler mishandles braced JSON in them.
json ItemRequest(const std::string& title, engine::DateTime created, engine::DateTime ends, const json& contents) {
    return json{{"title", {{"NEUTRAL", title}}},
                {"type", "ugc"},
                {"contentType", "Backup"},
                {"creationDate", BackendConnection::FormatTime(created)},
                {"endDate", BackendConnection::FormatTime(ends)},
                {"contents", contents},
                {"publish", true}};
}

json LinksRequest(const std::vector<BackupUtility::UGCFile>& files) {
    json names = json::array();
    for (const auto& file : files) names.push_back({{"fileName", file.FileName}});
    return json{{"files", names}};
}

json ReplaceRequest(const std::string& code, const json& contents) { return json{{"code", code}, {"contents", contents}}; }

json SearchRequest(const std::string& code) { return json{{"search", code}, {"select", "contents"}}; }

BackupUtility::BackupInformation Failure(std::string error) {
    BackupUtility::BackupInformation info;
    info.Error = std::move(error);
    return info;
}

BackupUtility::UGCFile BackupFile(std::string data) {
    BackupUtility::UGCFile file;
    file.FileName = BackupUtility::BackupFileName;
    file.Data = std::move(data);
    return file;
}

bool IsTextMember(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string();
}

} // namespace

bool BackupUtility::WriteLocalCopy(const std::string& data) {
    const std::string path = (engine::DataFolder::Path() / BackupFileName).string();
    // The 0600 mode counts only when open creates the file. O_TRUNC drops the previous copy at
    // once, so a failure further on can leave an empty or partial file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600); // a copy left by an older build may be readable by others
    std::size_t written = 0;
    while (written < data.size()) {
        // write may take fewer bytes than asked: if 4,096 of 10,000 go out first, the next round
        // starts at offset 4,096 with 5,904 left.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // A write error can surface as late as close, so its result counts as well.
    return ::close(fd) == 0;
}

std::string BackupUtility::GeneratePassCode() const { return PassCodeGenerator::Generate(6); }

engine::Task<BackupUtility::BackupInformation> BackupUtility::SendBackup(std::string data) {
    // Six of 33 characters make 1,291,467,969 possible codes. The 15 minutes are a request; the
    // dates returned are those the service answers with.
    co_return co_await Publish(PassCodeGenerator::Generate(6), BackupFile(std::move(data)), engine::TimeSpan::FromMinutes(15));
}

engine::Task<bool> BackupUtility::ConsumeBackup(std::string passcode) {
    // The marker has no data, so nothing is uploaded for it. It asks for 365 days against the
    // backup's 15 minutes, so that it can still be found once the backup has lapsed.
    BackupInformation info = co_await Publish(passcode + ConsumedSuffix, BackupFile(""), engine::TimeSpan::FromDays(365));
    co_return !info.Error.has_value();
}

engine::Task<bool> BackupUtility::CheckConsumed(std::string passcode) {
    ReceiveBackupResult result = co_await Search(std::move(passcode));
    // A failed request or an unknown code also gives false, so false does not prove that the
    // backup is unclaimed. For a single live item Search has downloaded the data as well.
    co_return result.Error == std::string(ConsumedError);
}

engine::Task<BackupUtility::BackupInformation> BackupUtility::Publish(std::string title, UGCFile file,
                                                                      engine::TimeSpan expireTime) {
    std::vector<UGCFile> uploaded;
    if (!file.Data.empty()) {
        std::vector<UGCFile> upload;
        upload.push_back(std::move(file));
        auto files = co_await UploadFiles(std::move(upload));
        if (!files) co_return Failure(UploadFailedError);
        uploaded = std::move(*files);
    }
    const engine::DateTime created = engine::Engine::Current().clock().UtcNow();
    const engine::DateTime ends = engine::Engine::Current().clock().UtcNow().Add(expireTime);
    BackendConnection::Answer answer = co_await _connection->Post("/items", ItemRequest(title, created, ends, ContentsOf(uploaded)));
    if (!answer.error.empty()) co_return Failure(answer.error);
    // Validity is the service's: its dates are the ones the old device checks against.
    const auto serviceCreated = BackendConnection::ParseTime(answer.body.value("creationDate", json()));
    const auto serviceEnds = BackendConnection::ParseTime(answer.body.value("endDate", json()));
    // An answer without an id or with a date ParseTime refuses counts as a failure, even though
    // the service may already have created the item.
    if (!IsTextMember(answer.body, "id") || !serviceCreated || !serviceEnds) co_return Failure("the answer names no item");
    BackupInformation info;
    info.Id = answer.body["id"].get<std::string>();
    info.PassCode = title;
    info.CreatedAt = *serviceCreated;
    info.ExpiredAt = *serviceEnds;
    co_return info;
}

engine::Task<std::optional<std::vector<BackupUtility::UGCFile>>> BackupUtility::UploadFiles(std::vector<UGCFile> files) {
    BackendConnection::Answer answer = co_await _connection->Post("/upload-links", LinksRequest(files));
    if (!answer.error.empty()) co_return std::nullopt;
    auto links = answer.body.find("links");
    if (links == answer.body.end() || !links->is_array()) co_return std::nullopt;
    std::vector<UGCFile> result;
    for (const json& link : *links) {
        // Checked first because operator[] on a const json has no defined result for an absent
        // key.
        if (!link.is_object() || !IsTextMember(link, "fileName") || !IsTextMember(link, "id") || !IsTextMember(link, "url")) {
            co_return std::nullopt;
        }
        const std::string name = link["fileName"];
        // Links are matched by name, not by position, and one unknown name fails the whole upload.
        auto file = std::find_if(files.begin(), files.end(), [&](const UGCFile& f) { return f.FileName == name; });
        if (file == files.end()) co_return std::nullopt;
        const std::string url = link["url"];
        file->Id = link["id"];
        // The item keeps the address without its query, while the PUT uses the full link: "f1?k=2"
        // is stored as "f1". With no '?' find gives npos and substr keeps everything.
        file->Url = url.substr(0, url.find('?'));
        // Each file overwrites the same local copy, and a failed write stops the upload before
        // this file is sent.
        if (!WriteLocalCopy(file->Data)) co_return std::nullopt;
        // A file that did not arrive whole must not be published as if it had.
        const std::string error = co_await _connection->PutBlob(url, file->Data);
        if (!error.empty()) co_return std::nullopt;
        result.push_back(*file);
    }
    // Fewer links than files fail here, and so do two links for a single file (2 against 1).
    if (result.size() != files.size()) co_return std::nullopt;
    co_return result;
}

engine::Task<BackupUtility::ReplaceOutcome> BackupUtility::ReplaceBackup(std::string passcode, std::string data) {
    std::vector<UGCFile> upload;
    upload.push_back(BackupFile(std::move(data)));
    // The new content goes up before the item is touched, so a failed upload never repoints it.
    auto files = co_await UploadFiles(std::move(upload));
    if (!files) co_return ReplaceOutcome::Failed;
    BackendConnection::Answer answer = co_await _connection->Post("/items/contents", ReplaceRequest(passcode, ContentsOf(*files)));
    if (answer.error.empty()) co_return ReplaceOutcome::Replaced;
    co_return answer.status == 404 ? ReplaceOutcome::Gone : ReplaceOutcome::Failed;
}

engine::Task<BackupUtility::ReceiveBackupResult> BackupUtility::Search(std::string passcode) {
    ReceiveBackupResult result;
    BackendConnection::Answer answer = co_await _connection->Post("/search", SearchRequest(passcode));
    if (!answer.error.empty()) {
        result.Error = answer.error;
        co_return result;
    }
    auto items = answer.body.find("items");
    if (items == answer.body.end() || !items->is_array()) {
        result.Error = "the answer lists no items";
        co_return result;
    }
    if (items->empty()) {
        result.Error = NotFoundError;
        co_return result;
    }
    // When the search returns both the backup and its marker, say ABC234 and ABC234:Consumed, the
    // count alone shows the takeover.
    if (items->size() >= 2) {
        result.Error = ConsumedError;
        co_return result;
    }
    const json& item = (*items)[0];
    if (!item.is_object()) {
        result.Error = "the answer's item is not an object";
        co_return result;
    }
    // The marker can also come back alone, once the backup itself has lapsed; then its title gives
    // it away. Titles are keyed by language, so the texts are checked in turn.
    if (auto title = item.find("title"); title != item.end() && title->is_object()) {
        for (const auto& [language, text] : title->items()) {
            if (text.is_string() && text.get<std::string>().find(ConsumedSuffix) != std::string::npos) {
                result.Error = ConsumedError;
                co_return result;
            }
        }
    }
    if (IsTextMember(item, "id")) result.Id = item["id"].get<std::string>();
    if (auto contents = item.find("contents"); contents != item.end() && contents->is_array() && !contents->empty() &&
                                               (*contents)[0].is_object() && IsTextMember((*contents)[0], "url")) {
        result.DataUrl = (*contents)[0]["url"];
    }
    // An absent or unreadable date becomes MinValue and raises no error.
    result.CreatedAt = BackendConnection::ParseTime(item.value("creationDate", json())).value_or(engine::DateTime::MinValue());
    result.ExpiredAt = BackendConnection::ParseTime(item.value("endDate", json())).value_or(engine::DateTime::MinValue());
    if (!result.DataUrl.empty()) result.Data = co_await DownloadFile(result.DataUrl);
    co_return result;
}

// A refused address, a failed request, a body over the limit and an empty file all give the same
// empty string, so Search returns them without an Error.
engine::Task<std::string> BackupUtility::DownloadFile(std::string url) {
    std::optional<std::string> data = co_await _connection->GetBlob(std::move(url));
    co_return data.value_or("");
}

} // namespace Korvane::Scripts::Utility::Server
