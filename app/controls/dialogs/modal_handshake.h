#pragma once

#include <functional>
#include <string>

class QObject;

namespace zuna {

class Element;
class ModalRoute;

// The open handshake of a control shown on a modal route. "open" is the
// program's wish; "_open" records locally what is shown, so that a rebuild
// with the same wish does nothing. The route opens and closes after the
// frame that asked for it. Whatever closes the route, once its closing
// transition is over "open" is written back as false, then "dismiss" is
// sent: a stale "open" never shows the route again.
class ModalHandshake {
public:
    // show puts the route up after the frame; typeName names the control in
    // the "Dismissing <type>(<id>)" log line. A finish given replaces that
    // line, the write-back and "dismiss": the owner reports its own way
    // (a picker writes its value with "open").
    ModalHandshake(const Element& owner, ModalRoute& route, std::string typeName, std::function<void()> show,
                   std::function<void()> finish = nullptr);
    ~ModalHandshake();
    ModalHandshake(const ModalHandshake&) = delete;
    ModalHandshake& operator=(const ModalHandshake&) = delete;

    // The wish asks for a route not shown yet: the owner checks what it will show first.
    bool opening(bool open) const { return open && !shown(); }
    // Records the wish and opens or closes the route after the frame.
    void follow(bool open);
    // What the owner has shown or is about to show.
    bool shown() const;

private:
    void closed();

    const Element& owner_;
    ModalRoute& route_;
    std::string typeName_;
    std::function<void()> show_;
    std::function<void()> finish_;
};

}  // namespace zuna
