/*
 * Bundles handles to the objects of the statistics screen, so that code can fill and switch them
 * without searching the node tree. BuildStatisticsView returns the whole set for a node. The
 * handles own nothing: once an object is destroyed its handle reads as empty, and using it through
 * the arrow aborts.
 */
#pragma once

#include <vector>

#include "cosmetics/statistics/statistic_chart.h"
#include "engine/kit/kit.h"

namespace tessory {

// One bar, with its label below it.
struct StatisticProgressbar {
  // Const since the handles stay the same; what they point to may still change.
  void Show(const ChartBar& chartBar, bool isHighlight) const;

  Handle<Image> image;
  Handle<Image> gloss;
  Handle<Text> label;
};

// One chart, with its tab.
struct StatisticPage {
  void Show(const Chart& chart) const;
  void SetSelected(bool isSelected) const;

  ChartPeriod period;
  Handle<Node> root;
  kit::PushButton tab;
  Handle<Image> tabFace;
  Handle<Text> txtTitle;
  Handle<Text> txtBestScore;
  Handle<Text> txtCurrentTimeInterval;
  std::vector<StatisticProgressbar> bars;
};

struct ButtonChooseModeStatistics {
  void SetActive(bool isSelected) const;

  kit::PushButton button;
  Handle<Image> face;
  Handle<Text> txtTitle;
};

struct StatisticsView {
  Handle<Canvas> canvas;
  Handle<Image> imgOverlay;
  Handle<Node> panelMain;
  kit::PushButton close;
  kit::PushButton leaderboard;
  ButtonChooseModeStatistics buttonNormal;
  ButtonChooseModeStatistics buttonEndless;
  Handle<Text> txtTopPercent;
  std::vector<StatisticPage> pages;
};

StatisticsView BuildStatisticsView(Node& node);

}  // namespace tessory
