#pragma once
// The main window: naming inputs, the two result lists, toolbar, menu and status bar. It holds the
// program's database files (handed on to every window it opens) and the naming run.
#include "chart/chartreport.h"
#include "core/databases.h"
#include "names/knowledge.h"
#include "naming/plans.h"
#include "naming/resultlist.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class DIzoDuzede;
}
class QLabel;
class QPrinter;
namespace yav::naming {
class NamingRun;
} // namespace yav::naming
namespace yav {
class NameBook;
}
class TFrmShici;

class DIzoDuzede : public QMainWindow {
    Q_OBJECT
public:
    // How the program ends once the window has done its part: at once, whatever still runs.
    using EndProcess = std::function<void(int status)>;
    static void endAtOnce(int status);

    // The window reads the database files through `databases` and hands them to the windows it
    // opens. `endProcess` is what ShutDownApp does last (tests pass one that only records).
    explicit DIzoDuzede(yav::db::Databases databases, EndProcess endProcess = &DIzoDuzede::endAtOnce,
                        QWidget* parent = nullptr);
    ~DIzoDuzede() override;

    // Character lookups on the window's connection to YavCode.dll (see naming/lookups.h);
    // database errors are thrown (db::Error).
    int GetStrokes(const std::string& ch);
    std::string GetWuhang(const std::string& ch);

    // Ends the program: stops a naming run, asks the event loop to end, removes the stale lock
    // file and ends the process (endProcess).
    void ShutDownApp();

    // One entry of the toolbar or the main menu.
    struct Route {
        const char* name;
        const char* caption;
        void (DIzoDuzede::*handler)() = nullptr; // work of this window, or the opening of a tool window
        const char* article = nullptr;           // key of an article for the article window
        const char* omenHeading = nullptr;       // heading and number of an omen table
        int omen = -1;
    };
    void route(const Route& r);
    struct Menu {
        const char* name;
        const char* caption;
        std::vector<Route> items; // caption "-" is a separator
    };
    // The routing tables: every toolbar button and menu item, in order.
    static const std::vector<Route>& toolbarRoutes();
    static const std::vector<Menu>& menus();

    Ui::DIzoDuzede* ui() const { return m_ui.get(); }

    // The decimal lunar birth year of the last birth-chart report.
    QString LunarBirthYear;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void buildToolbar();
    void buildMenu();
    void buildStatusBar();
    void wireHandlers();
    void keepDefaults();
    void N1Click();
    void showIntro();
    // Asks before a list of names is thrown away; true when the user keeps it.
    bool keepNamesShown();

    void refill();
    void FillCodeList(const std::string& family);
    // The naming inputs as the controls show them now.
    yav::naming::NamingInput namingInput() const;

    void XingExit();
    void GudingziExit();
    void CBFeeXXClick();
    void CBXingshiClick();
    void ZuidiFeeExit();
    void SorcssExit();

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void stopRun();
    void takeNames(quint64 run);
    void OutputName(const std::vector<std::string>& lines);
    void runEnded();
    void appendFullRows(const QStringList& rows);
    void flushHighNames();
    void Button4Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void NExportPdfClick();

    void RzBitBtn3Click();
    void RzToolButton12Click();
    void N45Click();
    void QQ2Click();
    void N46Click();
    void N47Click();
    void N49Click();
    void N41Click();
    void N24Click();
    void N25Click();
    void N27Click();
    void N28Click();
    void ListBox1DblClick();
    // The name card and the shortlist.
    void showCard(const QString& nameLine);
    void ListBox1Click();
    void MemoSuccessClick();
    void JxListClick();
    void JxListDblClick();
    void fillShortlist();
    void CBShowBuyiClick();
    void CBBaziClick(bool checked);
    bool applyFavour();
    yav::ChartInput chartInput() const;
    void refillHighList();
    void RzToolButton3Click();
    void RzToolButton2Click();
    void RzToolButton4Click();
    void N37Click();
    void QQ1Click();
    void N38Click();
    void N39Click();
    void showAnalysis(const QString& given);

    void openArticle(const char* key);
    void openOmen(const char* heading, int number);
    void N40Click();
    void N43Click();
    void N48Click();
    void N52Click();

    std::unique_ptr<Ui::DIzoDuzede> m_ui;
    const yav::db::Databases m_databases; // ADOConnection1 and the files of every other window
    const EndProcess m_endProcess;
    bool m_centred = false;

    int NameForm = 12;
    std::optional<yav::naming::NamingInput> m_planInput; // the inputs the plan list CBCode was made from
    std::unique_ptr<yav::naming::NamingRun> m_run; // the latest run, kept until the next start
    quint64 m_runId = 0;                           // names of earlier runs still on their way are dropped
    yav::naming::ResultList m_rows;      // RowText and RowCount of the full list
    QStringList m_pendingHigh;           // high-score names not yet in the list
    QStringList m_pendingGrey;           // 不宜 names not yet greyed in the full list
    // The shortlist shows the best of a run; the full list holds the rest.
    static constexpr std::size_t ShortlistLength = 200;
    std::shared_ptr<yav::NameBook> m_book; // the name check, the reviewed names and the poems
    QPointer<TFrmShici> m_shici;           // the window 诗词取名 while it is open
    // What the lists of the last run were made for, and every name of it in output order (for the
    // shortlist); the high-score names with whether the check judged them 不宜.
    std::string m_runFamily;
    yav::names::Sex m_runSex = yav::names::Sex::Unknown;
    std::vector<std::string> m_runLines;
    std::vector<std::pair<QString, bool>> m_highNames;
    std::array<bool, 5> m_ownElements{}; // the user's own 五行包括 while 按八字补五行 is ticked
    // Lines taken from the worker per turn of the event loop: a few hundred rows of the full list.
    static constexpr std::size_t NamesPerTake = 4000;
    std::vector<std::function<void()>> m_defaults; // puts each input back as first shown
    QString m_saveName;                  // what the save dialog held after the last save
    QString m_pdfName;                   // the file of the last PDF export
    QLabel* m_runStatus = nullptr;       // RunStatus in the status bar
    std::unique_ptr<QPrinter> m_printer; // print settings of the full list
};
