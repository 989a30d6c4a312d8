#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zuna {

class ControlHost;

// Coalesces rebuilds: change notifications only mark hosts dirty, and one
// pass on the next turn of the event loop rebuilds them, outermost first,
// then lays out what changed. Several notifications of one control within
// one message therefore cost one rebuild.
class BuildOwner : public QObject {
    Q_OBJECT
public:
    explicit BuildOwner(QObject* parent = nullptr);
    ~BuildOwner() override;

    void scheduleRebuild(ControlHost* host);
    // A host that goes away before the pass.
    void forget(ControlHost* host);
    void scheduleLayout();
    // Runs after the rebuilds of each pass: lays the tree out.
    void setLayoutPass(std::function<void()> pass) { layoutPass_ = std::move(pass); }
    // Runs the pending pass now (tests, screenshots).
    void flush();

    // Every host registers while it exists, so that a control's element can
    // be found by the control's id (the newest host when several show it).
    void registerHost(int64_t controlId, ControlHost* host);
    void unregisterHost(int64_t controlId, ControlHost* host);
    ControlHost* hostFor(int64_t controlId) const;

    // Hosts of controls with a scroll key, by the key's text, so that a
    // scrollable can bring them into view; the newest build of a key wins.
    void registerScrollKey(const std::string& key, ControlHost* host);
    void unregisterScrollKey(const std::string& key, ControlHost* host);
    ControlHost* scrollKeyHost(const std::string& key) const;

private:
    void schedule();

    std::vector<ControlHost*> dirty_;
    std::unordered_set<ControlHost*> forgotten_;  // destroyed during a pass
    std::function<void()> layoutPass_;
    std::unordered_multimap<int64_t, ControlHost*> hosts_;
    std::unordered_map<std::string, ControlHost*> scrollKeys_;
    bool scheduled_ = false;
    bool layoutPending_ = false;
    bool flushing_ = false;
};

}  // namespace zuna
