// A banner of the nend network at one screen edge, through the plug-in's
// banner module.
#pragma once
#include <string>

#include "ad/AdBaseAdaptor.h"
#include "ad/NendModule.h"

class AdNend : public tavin::AdBaseAdaptor {
public:
    // The view is made here and stays hidden until shown.
    void prepare() override;
    void show() override;
    void hide() override;

protected:
    AdNend(const std::string& name, NendModule::POSITION position, const std::string& apiKey,
           const std::string& spotId);

private:
    NendModule::POSITION position_;
    std::string apiKey_, spotId_;
};
