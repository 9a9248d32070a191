// Rotation and the saved index of one ad slot.
#include "ad/AdController.h"

#include "eng/Log.h"
#include "state/StoredSettings.h"

namespace tavin {

namespace {
// Rotates one ad slot through its adaptors and stores the current index under the slot's name.
// Adaptors are added first; prepare then readies them all and steps on from the stored index, and
// show acts on the result. The index stays inside a list that has adaptors, because the list only
// grows and next wraps around.
const int kNeverSaved = -1;
}

AdController::AdController(const std::string& name) : name_(name) {
    eng::trace("AdController::AdController() name=%s pos=%d", name_.c_str(), index_);
}

void AdController::addAdAdaptor(AdBaseAdaptor* adaptor) {
    if (adaptor == nullptr) {
        eng::log("AdController %s: no adaptor given; nothing added", name_.c_str());
        return;
    }
    // The list deletes the adaptor, so the same pointer must not be added twice.
    adaptors_.emplace_back(adaptor);
}

void AdController::prepare() {
    for (const auto& adaptor : adaptors_) {
        adaptor->prepare();
        adaptor->hide();
    }
    const int saved = StoredSettings::GetAdIndex(name_, kNeverSaved);
    const int count = static_cast<int>(adaptors_.size());
    if (saved >= 0 && saved < count) {
        index_ = saved;
        // Steps on from the saved index and saves the result: with 3 adaptors, a saved 2 gives 0
        // and a saved 0 gives 1.
        next();
        return;
    }
    if (saved != kNeverSaved) {
        // A list that has shrunk since, or a damaged store: start over.
        eng::log("AdController %s: saved index %d is not one of %d adaptors; starting at 0", name_.c_str(),
                 saved, count);
    }
    index_ = 0;
    saveIndex();
}

void AdController::next() {
    if (adaptors_.empty()) {
        eng::log("AdController::next() name=%s has no adaptor", name_.c_str());
        return;
    }
    index_ = (index_ + 1) % static_cast<int>(adaptors_.size());
    saveIndex();
    eng::trace("AdController::next() pos=%d name=%s", index_, adaptors_[index_]->getName().c_str());
}

void AdController::show() {
    eng::trace("AdController::show()");
    for (size_t i = 0; i < adaptors_.size(); ++i) {
        if (static_cast<int>(i) == index_) {
            adaptors_[i]->show();
        } else {
            adaptors_[i]->hide();
        }
    }
}

void AdController::hide() {
    eng::trace("AdController::hide()");
    for (const auto& adaptor : adaptors_) adaptor->hide();
}

AdBaseAdaptor* AdController::getCurrentAdaptor() const {
    // The index is 0 even for an empty list, so emptiness is tested before indexing.
    return adaptors_.empty() ? nullptr : adaptors_[index_].get();
}

void AdController::saveIndex() const {
    StoredSettings::SetAdIndex(name_, index_);
}

}  // namespace tavin
