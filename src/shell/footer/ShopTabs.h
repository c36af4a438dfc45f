#pragma once

// The section of the shop that its window opens on.
enum class ShopTabs { COIN = 10, TICKET = 11, COSMETIC = 12, VIP = 13, OFFER = 14 };
