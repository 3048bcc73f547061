# Shared compile settings for every target of the project.
add_library(dxm_settings INTERFACE)
target_compile_options(dxm_settings INTERFACE -Wall -Wextra)
# GCC collects its garbage every few dozen megabytes by default; a batch of
# this project's sources needs several hundred, and collecting that often costs
# about a tenth of the compile time. Collecting only past 2 GiB costs nothing
# but memory the build machines have (docs/building.md).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(dxm_settings INTERFACE --param=ggc-min-expand=400
        --param=ggc-min-heapsize=2097152)
endif()
target_compile_definitions(dxm_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER)
if(DXM_SANITIZE)
    target_compile_options(dxm_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(dxm_settings INTERFACE -fsanitize=address,undefined)
endif()

# Headers every translation unit uses; kept small so a change to one of ours
# never rebuilds the world.
set(DXM_PCH_CORE
    <QString> <QStringList> <QVariant> <QList> <QHash> <QMap> <QDate> <QDateTime>
    <QObject> <QSharedPointer> <memory> <vector> <optional> <functional>
    <QDomElement> <QLocale> <QFile> <QDir> <QSqlQuery> <cmath> <algorithm>)
# Window code and the tests parse the same few dozen Qt Widgets headers in
# nearly every batch; parsing them once per target instead of once per batch
# is most of what a CI build of those targets costs (docs/building.md).
set(DXM_PCH_UI ${DXM_PCH_CORE}
    <QWidget> <QApplication> <QPushButton> <QLabel> <QLineEdit> <QComboBox> <QTableWidget>
    <QDateEdit> <QCheckBox> <QRadioButton> <QGroupBox> <QListWidget> <QTabWidget> <QFrame>
    <QHeaderView> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QFormLayout> <QProgressBar>
    <QKeyEvent> <QPrinter> <QPainter>)
set(DXM_PCH_TEST ${DXM_PCH_UI}
    <QTest> <QSignalSpy> <QTemporaryDir> <QTimer> <QPointer> <QPdfWriter> <gtest/gtest.h>)

# The meta-object compiler only looks again at files it already knows; when a
# file of the target is added or removed, its stamp is dropped so that it
# scans the new list on the next build.
function(dxm_refresh_autogen target sources)
    set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${listing_file})
        file(READ ${listing_file} previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(WRITE ${listing_file} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# Unity builds: the sources of one folder are compiled a few at a time as one
# translation unit, which saves parsing the same Qt headers again for every
# file. Batches never mix folders, so a file-local helper only has to be unique
# within its own folder (see docs/building.md), and a new file only reshuffles
# the batches of its own folder.
option(DXM_UNITY_BUILD "Compile each folder's sources in batches" ON)
# One batch size for every build type: CI compiles exactly the sources together
# that a new user's ./test.sh compiles, so a file that leans on a neighbour of
# its batch fails in both or in neither (scripts/check-includes.sh finds them).
set(DXM_UNITY_BATCH_SIZE 16 CACHE STRING
    "How many sources of one folder are compiled together")

function(dxm_unity_batches target base_dir)
    if(NOT DXM_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes the sources a batch includes for headers and warns that a test
    # fixture in an anonymous namespace is used by a class outside it; within
    # one translation unit that is harmless.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    get_target_property(sources ${target} SOURCES)
    set(folders "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH rel ${base_dir} ${source})
        get_filename_component(folder "${rel}" DIRECTORY)
        string(MAKE_C_IDENTIFIER "f_${folder}" key)
        if(NOT key IN_LIST folders)
            list(APPEND folders ${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${DXM_UNITY_BATCH_SIZE}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${key}_${batch})
        math(EXPR count_${key} "${count_${key}} + 1")
    endforeach()
endfunction()
