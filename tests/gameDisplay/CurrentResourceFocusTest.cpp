/*
 * Counts the change events of the resource focus to show that setting the value it already holds
 * stays silent.
 */
#include <gtest/gtest.h>

#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/ResourceTypes.h"

using gameDisplay::CurrentResourceFocus;
using gameDisplay::ResourceTypes;

TEST(CurrentResourceFocus, AnnouncesOnlyRealChanges) {
  CurrentResourceFocus focus;
  int events = 0;
  focus.on(CurrentResourceFocus::RESOURCE_CHANGED, [&](velora::Event&) { ++events; });
  EXPECT_EQ(focus.getCurRes(), "");
  // The focus starts out empty, so this first call changes nothing.
  focus.setCurRes("");
  EXPECT_EQ(events, 0);
  focus.setCurRes("none");
  focus.setCurRes(ResourceTypes::WOOD);
  focus.setCurRes(ResourceTypes::WOOD);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(focus.getCurRes(), ResourceTypes::WOOD);
  focus.setCurRes("");
  EXPECT_EQ(events, 3);
}
