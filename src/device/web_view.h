#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace device {

/// One local page in an embedded browser view, drawn into memory. The game shows its picture and hands
/// it pointer input; the page talks back through messages. Main thread only: events are raised from
/// Update, never from another thread. Ending the object ends the view.
class WebPage {
public:
    enum class PointerKind { Move, Down, Up };

    struct Events {
        std::function<void(const std::string& message)> message;  ///< "form?msg=exit"
        std::function<void()> loadStarted;
        std::function<void()> loadFinished;
        std::function<void(const std::string& reason)> loadFailed;
        /// The page's process ended or stopped answering: the view shows nothing more.
        std::function<void(const std::string& reason)> gone;
    };

    virtual ~WebPage() = default;

    /// Loads a file:// address inside the view's folder; anything else fails through loadFailed.
    virtual void Load(const std::string& fileUrl) = 0;
    virtual void RunScript(const std::string& script) = 0;
    /// Pixels of the view.
    virtual void Resize(int width, int height) = 0;
    /// A pointer at (x, y) pixels from the view's top left.
    virtual void Pointer(PointerKind kind, int x, int y) = 0;
    /// Handles what the page sent since the last call (bounded work, never blocks); once a frame.
    virtual void Update() = 0;
    /// The newest picture, premultiplied RGBA rows from the top, or null before the first. `serial`
    /// grows with each new picture. Valid until the next Update.
    virtual const std::uint8_t* Picture(int& width, int& height, std::uint64_t& serial) = 0;
};

/// Makes web pages. A platform without an embedded browser answers null every time.
class WebViews {
public:
    virtual ~WebViews() = default;
    /// A view of `width` x `height` pixels, or null (with the reason in `error`) when none can be made.
    virtual std::unique_ptr<WebPage> Create(int width, int height, WebPage::Events events,
                                            std::string* error) = 0;
};

}  // namespace device
