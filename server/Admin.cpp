/*
 * Carries out one maintenance command on the server's store or content folder and returns the
 * process's exit code. RunAdmin picks the command by its name and exact word count, opens the
 * store for those that need it and hands over to one function per command. Input is checked before
 * anything is written, and failures, including exceptions, end in Fail, which prints to stderr and
 * gives 1. Results go to stdout, so the player list can be piped on its own.
 */
#include "Admin.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Api.h"
#include "Store.h"
#include "Validation.h"

namespace sfserver {
namespace fs = std::filesystem;
namespace {
constexpr int kPlayersPerPage = 1000;

int Fail(const std::string& message) {
    std::fprintf(stderr, "sevenfront-server admin: %s\n", message.c_str());
    return 1;
}

// Returns false if the file cannot be opened. An empty file is not an error: it gives true and an
// empty text.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return static_cast<bool>(in);
}

int TitleSet(Store& store, const std::string& key, const std::string& file) {
    if (!validation::IsDataKey(key)) return Fail("not a title-data key: " + key);
    std::string value;
    if (!ReadFile(file, value)) return Fail("cannot read " + file);
    store.SetTitleData(key, value);
    std::printf("title data %s set (%zu bytes)\n", key.c_str(), value.size());
    return 0;
}

// The promotion server's answer: checked before it is stored, so a bad file never reaches a player.
int PromotionSet(Store& store, const std::string& file) {
    std::string value;
    if (!ReadFile(file, value)) return Fail("cannot read " + file);
    // With exceptions turned off, malformed JSON becomes a discarded value that goes through the
    // same check, instead of an exception. What is stored afterwards is the file's own text, not a
    // rewritten form of it.
    if (!IsPromotionConfig(nlohmann::json::parse(value, nullptr, false)))
        return Fail(file + " is not {\"version\": integer, \"itemlist\": [objects of texts]}");
    store.SetTitleData(kPromotionConfigKey, value);
    std::printf("promotion list set (%zu bytes)\n", value.size());
    return 0;
}

int ContentPut(const ServerOptions& options, const std::string& key, const std::string& file) {
    // The key becomes a path below the content folder, so it is checked before the two are joined.
    if (!validation::IsContentKey(key)) return Fail("not a content key: " + key);
    const fs::path target = fs::path(options.ContentFolder()) / key;
    std::error_code ec;
    // An error here is not looked at separately: without the folder the copy below fails and sets
    // ec again.
    fs::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed, so a download never sees half a file.
    const fs::path partial = target.string() + ".partial";
    fs::copy_file(file, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
    if (ec) return Fail("cannot store " + file + " as " + key + ": " + ec.message());
    std::printf("content %s stored\n", key.c_str());
    return 0;
}

// Pages by id instead of offset: each call asks for players after the last id printed, so the
// store must return them in ascending order. 2500 players come as 1000, 1000 and 500, and the
// short page ends the loop; exactly 2000 take a third, empty page. back() is reached only on a
// full page.
int Players(Store& store) {
    PlayerId after = 0;
    while (true) {
        const auto page = store.Players(after, kPlayersPerPage);
        for (const auto& p : page)
            std::printf("%s\t%s\t%s\t%s\n", validation::PlayerName(p.id).c_str(), p.displayName.c_str(),
                        p.countryCode.empty() ? "-" : p.countryCode.c_str(), p.banned ? "banned" : "active");
        if (page.size() < static_cast<size_t>(kPlayersPerPage)) return 0;
        after = page.back().id;
    }
}

int Ban(Store& store, const std::string& name) {
    const auto id = validation::ParsePlayerName(name);
    if (!id) return Fail("not a player id: " + name);
    if (!store.Ban(*id)) return Fail("no such player: " + name);
    std::printf("player %s banned\n", name.c_str());
    return 0;
}

int Stats(Store& store) {
    const StoreCounts c = store.Counts();
    std::printf("schema %d\nplayers %lld\nsessions %lld\nstatistics %lld\nevents %lld\npublisher values %lld\n",
                store.SchemaVersion(), static_cast<long long>(c.players), static_cast<long long>(c.tickets),
                static_cast<long long>(c.statistics), static_cast<long long>(c.events),
                static_cast<long long>(c.publisherValues));
    return 0;
}
}  // namespace

int RunAdmin(const ServerOptions& options, const std::vector<std::string>& words) {
    const auto argc = words.size();
    const std::string command = argc > 1 ? words[1] : "";
    try {
        // Handled before the store is opened, so content can be put in place without touching the
        // database.
        if (command == "content-put" && argc == 4) return ContentPut(options, words[2], words[3]);
        auto store = OpenStore(options.db);
        if (command == "title-set" && argc == 4) return TitleSet(*store, words[2], words[3]);
        if (command == "promotion-set" && argc == 3) return PromotionSet(*store, words[2]);
        if (command == "players" && argc == 2) return Players(*store);
        if (command == "ban" && argc == 3) return Ban(*store, words[2]);
        if (command == "stats" && argc == 2) return Stats(*store);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // Reached by an unknown command or a wrong number of words, after the store has been opened.
    return Fail("usage: admin title-set KEY FILE | content-put KEY FILE | promotion-set FILE | players | ban ID | stats");
}

}  // namespace sfserver
