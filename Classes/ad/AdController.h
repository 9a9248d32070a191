// One ad slot: the adaptors that may fill it, of which one is current. The
// current one rotates from launch to launch through the saved index key
// "<name>_idx", so each launch starts with the next network.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ad/AdBaseAdaptor.h"

namespace tavin {

class AdController {
public:
    explicit AdController(const std::string& name);

    const std::string& getName() const { return name_; }
    void addAdAdaptor(AdBaseAdaptor* adaptor);  // owned from now on
    // Prepares and hides every adaptor, then takes the saved index: 0 on the
    // first launch, else the one after the saved one.
    void prepare();
    void next();  // the next adaptor becomes current; saved
    void show();  // the current adaptor shown, every other one hidden
    void hide();
    AdBaseAdaptor* getCurrentAdaptor() const;  // nullptr when there is none
    int getIndex() const { return index_; }

private:
    void saveIndex() const;

    std::string name_;
    std::vector<std::unique_ptr<AdBaseAdaptor>> adaptors_;
    int index_ = 0;
};

}  // namespace tavin
