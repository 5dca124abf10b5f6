/*
 * Turns the command line into a ServerOptions and a list of error messages. ParseCommandLine walks
 * the words once; an option that needs a value takes the next word through a local helper, and
 * checks on the final values follow after the loop. Problems are collected and not thrown, so one
 * run can report several, and the caller must look at `errors` before using the options.
 */
#include "ServerOptions.h"

#include <charconv>

namespace sfserver {
namespace {
// Accepts the text only if the whole of it is a number that fits T: "80" passes, while "80x", "
// 80", an empty string and, for an int, "1.5" fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The defaults are written out by hand, so a change to one in ServerOptions needs the same change
// in this text.
const char* ServerUsage() {
    return "usage: sevenfront-server [options]\n"
           "       sevenfront-server [--db ...] admin title-set KEY FILE | content-put KEY FILE\n"
           "                     | promotion-set FILE | players | ban ID | stats\n"
           "  --port PORT        port to listen on (0 picks a free one; the chosen one is printed)\n"
           "  --bind ADDR        address to listen on (default 127.0.0.1)\n"
           "  --db FILE|URL      SQLite file (default sevenfront-server.db) or postgresql://user@host:port/db\n"
           "                     (the password comes from SF_DB_PASSWORD, never from the address)\n"
           "  --redis URL        redis://host:port: keep the leaderboards in Redis, shared by several instances\n"
           "  --content DIR      folder of downloadable content (default: the store's name + .content)\n"
           "  --public-url URL   address clients reach this server at (default: its own)\n"
           "  --tls-cert FILE --tls-key FILE   serve HTTPS\n"
           "  --ticket-hours N   session ticket lifetime (default 24)\n"
           "  --login-rate N     logins a second per address and per identifier (default 10)\n"
           "  --write-rate N     writes a second per address and per player (default 20)\n"
           "  --threads N        worker threads (default 64)\n"
           "  --log-level LEVEL  info, warn or error (default info)\n"
           "  The promotion server admits callers with the Basic credentials user:password given in\n"
           "  SF_PROMOTION_CREDENTIALS; without it, it admits nobody.\n";
}

ParsedCommand ParseCommandLine(int argc, char** argv) {
    ParsedCommand c;
    ServerOptions& o = c.options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "admin") {
            // Everything from "admin" on belongs to the operator command and is not read as an
            // option: "--db x admin ban 7" gives admin, ban, 7. Server options must therefore come
            // first.
            c.admin.assign(argv + i, argv + argc);
            break;
        }
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                c.errors.push_back(arg + " needs a value");
                return {};
            }
            // Moves `i` on, so the loop does not read the value as an option.
            return argv[++i];
        };
        auto number = [&](auto& out, double min) {
            // `out` keeps its default unless the number is accepted. A missing value leaves two
            // messages, one from `value` and one from here.
            const std::string v = value();
            std::decay_t<decltype(out)> n{};
            if (ParseNumber(v, n) && n >= min) out = n;
            else c.errors.push_back(arg + " needs a number of at least " + std::to_string(static_cast<int>(min)));
        };
        if (arg == "--help" || arg == "-h") c.help = true;
        else if (arg == "--port") number(o.port, 0);
        else if (arg == "--bind") o.bind = value();
        else if (arg == "--db") o.db = value();
        else if (arg == "--redis") o.redis = value();
        else if (arg == "--content") o.contentDir = value();
        else if (arg == "--public-url") o.publicUrl = value();
        else if (arg == "--tls-cert") o.tlsCert = value();
        else if (arg == "--tls-key") o.tlsKey = value();
        else if (arg == "--ticket-hours") number(o.ticketHours, 1);
        else if (arg == "--login-rate") number(o.loginRate, 0);
        else if (arg == "--write-rate") number(o.writeRate, 0);
        else if (arg == "--threads") number(o.threads, 1);
        else if (arg == "--log-level") o.logLevel = value();
        else c.errors.push_back("unknown option " + arg);
    }
    if (o.port > 65535) c.errors.push_back("--port takes 0 to 65535");
    // True when exactly one of the two is given; with neither, the server speaks plain HTTP.
    if (o.tlsCert.empty() != o.tlsKey.empty()) c.errors.push_back("--tls-cert and --tls-key go together");
    if (o.logLevel != "info" && o.logLevel != "warn" && o.logLevel != "error")
        c.errors.push_back("--log-level takes info, warn or error");
    return c;
}

}  // namespace sfserver
