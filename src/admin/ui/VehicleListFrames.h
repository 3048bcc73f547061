#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class qevClsErrorMsgs;
class qevClsVoreClient;

// The four frames of the vehicle tab that add and rename makes, models,
// make-model links, body styles, colours and features one at a time. Each
// button asks the facade as the logged-in employee; after a change the host
// window reloads (by default only these lists are refilled). The frames keep
// their English texts in both languages; only the shared question and
// success texts follow the language switch.
class VehicleListFrames : public QWidget {
    Q_OBJECT
public:
    VehicleListFrames(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~VehicleListFrames() override;

    // Refills the five lists; none of them has a chosen entry afterwards.
    // The hidden list of the chosen make's models is left as it is.
    void load();
    // What a successful change reloads: the preferences window passes its
    // own reload, which calls load() in turn.
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrames();
    QWidget* busyWindow();
    bool beginHandler();
    void endHandler();
    void reloadAfterChange();
    // The first entry equal to the text (letters in any case, the text taken
    // literally) becomes the list's choice; true when the list then shows
    // the text letter for letter.
    static bool isListed(QComboBox* list, const QString& text);
    static qint64 chosenId(const QComboBox* list);
    void makeChosen();
    // Fills the hidden list with the models linked with the chosen make.
    void readLinkedModels();

    void addMake();
    void addModel();
    void addMakeModel();
    void addBody();
    void addColor();
    void addFeature();
    void editMake();
    void editModel();
    void editBody();
    void editColor();
    void editFeature();

    // The add handlers of a make or a model: checks, its own box for a name
    // already listed, the question and the store call.
    void addMakeOrModel(bool make);
    // The add handlers of a body style, colour or feature: every check in
    // one list, the question and the store call.
    struct SingleList;
    void addSingle(const SingleList& list);
    struct Rename;
    void rename(const Rename& what);

    qevClsVoreClient& m_client;
    qint32 m_user;
    std::function<void()> m_reload;
    bool m_loading = false;
    // Set while a box left by the focus completes its text.
    bool m_leavingList = false;

    QGroupBox* m_fmeMakeModel = nullptr;
    QGroupBox* m_fmebody = nullptr;
    QGroupBox* m_fmeColor = nullptr;
    QGroupBox* m_fmeFeatures = nullptr;
    QLineEdit* m_txtMakeModel = nullptr;
    QLineEdit* m_txtBody = nullptr;
    QLineEdit* m_txtColor = nullptr;
    QLineEdit* m_txtFeatures = nullptr;
    QComboBox* m_cboMake = nullptr;
    QComboBox* m_cboModel = nullptr;
    QComboBox* m_cboBody = nullptr;
    QComboBox* m_cboColor = nullptr;
    QComboBox* m_cboFeature = nullptr;
    // Hidden: the models already linked with the chosen make.
    QComboBox* m_cboTestModel = nullptr;
};
