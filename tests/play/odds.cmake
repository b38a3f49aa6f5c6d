# The game's odds: the exact return to player (unit) and the statistics of the draw (stat).
surge_keno_test(surge_odds_tests unit
    ${CMAKE_CURRENT_LIST_DIR}/OddsTest.cpp)
target_include_directories(surge_odds_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(surge_odds_tests PRIVATE surge_play surge_platform)

surge_keno_test(surge_draw_statistics_tests stat
    ${CMAKE_CURRENT_LIST_DIR}/DrawStatisticsTest.cpp)
target_include_directories(surge_draw_statistics_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(surge_draw_statistics_tests PRIVATE surge_play surge_platform)
