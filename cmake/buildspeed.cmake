# What makes a cold build short: one precompiled header of the Qt, QCoro and standard headers nearly every
# file includes, shared by every target, and no moc pass for the object libraries Qt generates (resources,
# plugin initialisers, QML cache loaders), which hold no QObject. Included once from the top CMakeLists.txt.

# The compiler cache hits with a precompiled header only when told to trust it: the header is rebuilt
# with a new time stamp in each build folder, and its macros are the ones it was built with.
find_program(CCACHE_PROGRAM ccache)
find_program(POS_ENV_PROGRAM env)
if(CCACHE_PROGRAM AND POS_ENV_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${POS_ENV_PROGRAM}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
elseif(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# The shared header is built with no module's QT_*_LIB macro, so any target may use it (GCC refuses a
# header built with a macro the file lacks); it holds nothing that tests such a macro or QT_STATICPLUGIN
# (no <QtPlugin>), so it also fits the plugins and the tests. The include folders come without the
# modules' macros.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pos_pch.cpp CONTENT "")
add_library(pos_pch OBJECT ${CMAKE_BINARY_DIR}/pos_pch.cpp)
set_target_properties(pos_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_link_libraries(pos_pch PRIVATE Qt6::Core)
foreach(module Qt6::Network Qt6::Gui Qt6::Qml Qt6::QmlIntegration Qt6::Quick QCoro6::Core QCoro6::Network)
    target_include_directories(pos_pch SYSTEM PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
target_precompile_headers(pos_pch PRIVATE
    <optional> <memory> <functional> <algorithm> <cmath> <stdexcept>
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QSet>
    <QtCore/QVariant> <QtCore/QVariantMap> <QtCore/QVariantList> <QtCore/QUrl> <QtCore/QDateTime>
    <QtCore/QPointer> <QtCore/QTimer> <QtCore/QUuid> <QtCore/QFile> <QtCore/QDir> <QtCore/QDebug>
    <QtCore/QLoggingCategory> <QtCore/QRegularExpression> <QtCore/QAbstractListModel>
    <QtCore/QJsonArray> <QtCore/QJsonObject> <QtCore/QJsonDocument> <QtCore/QJsonValue>
    <QtNetwork/QNetworkReply>
    <QtQml/qqmlprivate.h> <QtQml/QQmlEngine> <QtQml/QJSEngine> <QtQml/QQmlContext> <QtQml/QQmlComponent>
    <QtQml/qqmlregistration.h> <QtQuick/QQuickItem>
    <QCoroTask> <QCoroNetworkReply>)

# Every target of the folder and below.
function(pos_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        pos_collect_targets(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Run once every folder has made its targets (Qt makes its object libraries as it goes and when a
# folder ends).
function(pos_speed_up_targets)
    pos_collect_targets(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
                OR target STREQUAL "pos_pch")
            continue()
        endif()
        get_target_property(resource ${target} _qt_resource_name)
        get_target_property(qmlcache ${target} _is_qt_qmlcache_target)
        get_target_property(plugin_init ${target} _is_qt_plugin_init_target)
        if(resource OR plugin_init)
            set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
        endif()
        # A resource holds data only, a plugin initialiser one line: the header would cost more than it saves.
        if((resource AND NOT qmlcache) OR plugin_init)
            continue()
        endif()
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(NOT own AND NOT reused)
            target_precompile_headers(${target} REUSE_FROM pos_pch)
        endif()
        # A program's moc output is mostly included by its own source (a test's "tst_x.moc"), which
        # leaves its moc file empty: loading the header for it would cost more than compiling it.
        if(type STREQUAL "EXECUTABLE")
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
        pos_batch_qml_code(${target})
    endforeach()
endfunction()

# The C++ that qmlcachegen writes for each QML file is small beside the headers it needs, so a target
# compiles it a few files at a time: each batch file includes them by a path relative to itself (the
# same text in every build folder, so the compiler cache hits in any of them), and the generated files
# themselves are no longer compiled alone. Each file keeps its own namespace, so none collide.
set(POS_QML_BATCH_SIZE 8)
function(pos_batch_qml_code target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(generated)
    foreach(source ${sources})
        if(source MATCHES "/\\.rcc/qmlcache/.+_(qml|js|mjs)\\.cpp$")
            list(APPEND generated ${source})
        endif()
    endforeach()
    list(LENGTH generated count)
    if(count LESS 2)
        return()
    endif()
    set(batch_dir ${binary_dir}/.rcc/qmlcache)
    set(start 0)
    set(index 0)
    set(batches)
    while(start LESS count)
        list(SUBLIST generated ${start} ${POS_QML_BATCH_SIZE} part)
        math(EXPR start "${start} + ${POS_QML_BATCH_SIZE}")
        set(text "// Generated: compiles these files of ${target} together.\n")
        foreach(file ${part})
            file(RELATIVE_PATH relative ${batch_dir} ${file})
            string(APPEND text "#include \"${relative}\"\n")
        endforeach()
        set(batch ${batch_dir}/${target}_batch_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
        set_source_files_properties(${part} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        list(APPEND batches ${batch})
        math(EXPR index "${index} + 1")
    endwhile()
    target_sources(${target} PRIVATE ${batches})
    set_source_files_properties(${batches} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pos_speed_up_targets)
