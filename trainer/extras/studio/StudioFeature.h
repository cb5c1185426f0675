#pragma once
// Command 536: opens the music studio beside the main window. While it is open the typing
// keyboard plays notes into it and the main menu is greyed; "Beenden" (or closing the main
// window) ends it.
#include "trainer/extras/piano/KeyboardCaptions.h"
#include "trainer/extras/studio/MusicStudio.h"

#include <QObject>
#include <QPointer>

struct FeatureContext;
class CommandRouter;

class StudioFeature : public QObject {
public:
    explicit StudioFeature(FeatureContext& context);
    ~StudioFeature() override;
    void registerCommands(CommandRouter& router);

    void openStudio();
    void closeStudio();
    MusicStudio* studio() const { return dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FeatureContext& context;
    KeyboardCaptions captions;
    QPointer<MusicStudio> dialog;
};
