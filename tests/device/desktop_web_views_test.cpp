// The real web view and video plugins, as the desktop game loads them. Skipped where they were not built.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "device/desktop/desktop_web_views.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Drives web pages and videos through their plugins and checks what comes back: script messages,
// pixels, pointer positions and picture serials. Built looks for a plugin beside the running
// executable and answers false when that path cannot be read, so the tests that need a plugin are
// skipped there. Messages and pictures arrive some time after a request, so PumpUntil keeps
// calling the page's Update until a condition holds or the limit is over. A loopback server counts
// requests to show that a page stays off the network.
bool Built(const char* name) {
    std::error_code error;
    auto self = fs::read_symlink("/proc/self/exe", error);
    return !error && fs::exists(self.parent_path() / name);
}

template <class Done>
bool PumpUntil(device::WebPage& page, Done done, std::chrono::seconds limit = 20s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        page.Update();
        std::this_thread::sleep_for(5ms);
    }
    // Asked once more, so a condition met by the last Update before the limit still counts.
    return done();
}

TEST(DesktopWebViews, LocalPageDrawsTalksAndReachesNoServer) {
    if (!Built("liblumiro-web-view.so")) GTEST_SKIP() << "the web view plugin was not built";
    lumiro_test::TempFolder folder("web");
    httplib::Server server;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> requests{0};
    server.Get(".*", [&](const httplib::Request&, httplib::Response& r) {
        ++requests;
        r.set_content("hi", "text/plain");
    });
    // Binding comes before the thread starts, since the port the system picks has to be written
    // into the page.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    fs::create_directories(folder.path / "pages");
    // The unnamed stream closes at the end of the statement, so the page is complete on disk
    // before it is loaded. The script tries two ways out, a fetch and an image.
    std::ofstream(folder.path / "pages" / "page.html")
        << "<body style='background:#ff0000'><script>"
           "const send = (m) => window.webkit.messageHandlers.lumiro.postMessage(m);"
           "fetch('http://127.0.0.1:"
        << port
        << "/x').then(() => send('reached')).catch(() => send('blocked'));"
           "new Image().src = 'http://127.0.0.1:"
        << port
        << "/pixel.png';"
           "document.addEventListener('mousedown', (e) => send('down ' + e.clientX + ' ' + e.clientY));"
           "</script></body>";
    std::ofstream(folder.path / "outside.html") << "<body>outside</body>";

    device::DesktopWebViews views(
        {.pageFolder = folder.path / "pages", .storageFolder = folder.path / "store"});
    std::vector<std::string> messages, failures;
    int finished = 0;
    device::WebPage::Events events;
    events.message = [&](const std::string& m) { messages.push_back(m); };
    events.loadFinished = [&] { ++finished; };
    events.loadFailed = [&](const std::string& why) { failures.push_back(why); };
    std::string error;
    auto page = views.Create(320, 200, events, &error);
    ASSERT_TRUE(page) << error;

    page->Load("file://" + (folder.path / "outside.html").string());
    // The refusal arrives within Load, with no Update in between.
    EXPECT_EQ(failures.size(), 1u);  // outside the page folder: refused
    page->Load("file://" + (folder.path / "pages" / "page.html").string());
    ASSERT_TRUE(PumpUntil(*page, [&] { return !messages.empty(); })) << "the page sent nothing";
    // This message alone is no proof: a browser also rejects a fetch whose cross-origin answer it
    // may not read, even though the request arrived. The request count at the end settles it.
    EXPECT_EQ(messages[0], "blocked");

    int w = 0, h = 0;
    std::uint64_t serial = 0;
    // The first pictures may come before the page has painted: wait for the red one (RGBA order).
    auto red = [&] {
        const std::uint8_t* p = page->Picture(w, h, serial);
        // Tests the pointer first because there may be no picture yet; #ff0000 is then 255, 0, 0,
        // 255.
        return p && p[0] == 255 && p[1] == 0 && p[2] == 0 && p[3] == 255;
    };
    EXPECT_TRUE(PumpUntil(*page, red)) << "no red picture";
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);

    page->Pointer(device::WebPage::PointerKind::Down, 40, 30);
    page->Pointer(device::WebPage::PointerKind::Up, 40, 30);
    EXPECT_TRUE(PumpUntil(*page, [&] { return messages.size() >= 2; }));
    // Pointer positions are view pixels from the top left, unscaled: 40, 30 reaches the script as
    // clientX 40 and clientY 30. The release adds no message because the script listens for
    // mousedown only.
    EXPECT_EQ(messages.back(), "down 40 30");

    EXPECT_FALSE(device::DesktopWebViews::PageProcesses().empty());
    page.reset();
    // Checked with no wait, so destroying the view has to see its process ended before it returns.
    EXPECT_TRUE(device::DesktopWebViews::PageProcesses().empty()) << "a page process outlived its view";
    // Makes listen_after_bind return; without it the join below would wait forever.
    server.stop();
    serving.join();
    // Read after the page is gone and the server thread has ended, so no late request can be
    // overlooked.
    EXPECT_EQ(requests.load(), 0) << "a page reached the loopback server";
}

TEST(DesktopWebViews, MissingPluginIsReportedOnceAndAnsweredWithNull) {
    lumiro_test::TempFolder folder("web");
    device::DesktopWebViews views(
        {.pluginFolder = folder.path, .pageFolder = folder.path, .storageFolder = folder.path});
    std::string error;
    EXPECT_FALSE(views.Create(10, 10, {}, &error));
    EXPECT_FALSE(error.empty());
    // Asking again after a failed load must give null once more.
    EXPECT_FALSE(views.Create(10, 10, {}, &error));
    device::DesktopVideos videos(folder.path);
    EXPECT_FALSE(videos.Open(folder.path / "a.mp4", &error));
}

TEST(DesktopVideos, DecodesPicturesByTimeAndLoops) {
    if (!Built("liblumiro-video.so")) GTEST_SKIP() << "the video plugin was not built";
    device::DesktopVideos videos;
    std::string error;
    auto video =
        videos.Open(fs::path(LUMIRO_SOURCE_DIR) / "assets/web/CrossPromoAds/pebble_garden_video.mp4", &error);
    ASSERT_TRUE(video) << error;
    EXPECT_NEAR(video->Duration(), 4.0, 0.2);
    int w = 0, h = 0;
    std::uint64_t first = 0, later = 0, again = 0;
    ASSERT_TRUE(video->PictureAt(0.0, w, h, first));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 270);
    ASSERT_TRUE(video->PictureAt(2.0, w, h, later));
    // Two seconds at that rate are 50 pictures; asking for more than 40 leaves room for where
    // decoding begins.
    EXPECT_GT(later, first + 40);                     // 25 pictures a second
    ASSERT_TRUE(video->PictureAt(0.5, w, h, again));  // back in time: starts over
    // The serial keeps growing even when the time goes back, so a caller comparing serials still
    // notices the new picture.
    EXPECT_GT(again, later);
    EXPECT_FALSE(videos.Open("/nonexistent.mp4", &error));
}

}  // namespace
