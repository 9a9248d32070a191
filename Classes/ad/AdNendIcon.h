// Icons of the nend network, one view at each position collected before
// prepare() (design units), through the plug-in's icon module.
#pragma once
#include <string>
#include <vector>

#include "ad/AdBaseAdaptor.h"
#include "eng/Types.h"

class AdNendIcon : public tavin::AdBaseAdaptor {
public:
    AdNendIcon(const std::string& apiKey, const std::string& spotId);
    void addIconPos(const eng::Vec2& position);
    // The loader, the views, their ads loaded; hidden until shown.
    void prepare() override;
    void show() override;
    void hide() override;

protected:
    AdNendIcon(const std::string& name, const std::string& apiKey, const std::string& spotId);
    virtual void createIconViews();

private:
    std::string apiKey_, spotId_;
    std::vector<eng::Vec2> positions_;
};
