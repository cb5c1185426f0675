#include "trainer/app/TrainerApp.h"

#include "trainer/app/TrainerWindow.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Fusion loads the chevron of a menu bar too narrow for its menus from an image file when the
// bar is built; finding the reader for that file loads every image plugin of the system before
// the first window. The chevron drawn here costs nothing.
class TrainerStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap chevron(10, 10);
        chevron.fill(Qt::transparent);
        QPainter p(&chevron);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.translate(icon == SP_ToolBarHorizontalExtensionButton ? 0 : 10, 0);
        if (icon == SP_ToolBarVerticalExtensionButton)
            p.rotate(90);
        for (int x : { 1, 5 })
            p.drawPolyline(QPolygonF({ QPointF(x, 2), QPointF(x + 3, 5), QPointF(x, 8) }));
        return QIcon(chevron);
    }
};

} // namespace

TrainerApp::TrainerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("fingrafo"));
    // No display name: the desktop would append it to every title, the menu hints included.
    setApplicationVersion(QStringLiteral("1.0"));
    // The menu stays in the window: its hints go to the window's own status line, and asking
    // the desktop for a global menu bar opens a session-bus connection (and its thread) at start.
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The same bevelled three-dimensional controls on every desktop.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(new TrainerStyle(fusion));
}

TrainerApp::~TrainerApp() = default;

int TrainerApp::run()
{
    window = std::make_unique<TrainerWindow>();
    window->show();
    return exec();
}
